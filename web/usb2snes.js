// The WebSocket to a usb2snes server on the player's own computer, and nothing of the protocol
// itself: the engine writes every request and reads every reply (engine.js, live_game.h). Each
// reply is waited for a bounded time; a failure of any kind closes the connection, for the
// protocol cannot tell which request a late reply belonged to. What failed is thrown as a
// LiveFailure, whose problem the engine words.

import { PAGE, tr } from './words.js';

export class LiveFailure extends Error {
    /** @param {object} problem a LiveProblem without its server */
    constructor(problem) {
        super(problem.kind);
        this.problem = problem;
    }
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The WebSocket close code of a server that refuses a connection by its policy.
const POLICY_VIOLATION = 1008;

// What a server that closed the connection by its policy as it opened is said to have done.
function untrustedFailure() {
    return new LiveFailure({ kind: 'unreachable', why: tr(PAGE, 'it closed the connection as it ' +
        'opened, as it does for a page it does not trust yet: allow this page in the server\'s ' +
        'window (QUsb2Snes asks once), then Connect again') });
}

export class Link {
    constructor(socket, settings) {
        this.socket = socket;
        this.settings = settings;
        this.queue = []; // messages not yet taken
        this.waiter = null; // the one taker waiting for the next message
        this.closed = false;
        this.received = 0; // messages that came, taken or not
        this.closeCode = 0; // the server's, once it closed the connection
        socket.addEventListener('message', (event) => this.arrive(event.data));
        socket.addEventListener('close', (event) => {
            this.closeCode = event.code;
            this.closed = true;
            this.wake();
        });
    }

    /**
     * Opens the connection to host:port, host one of the engine's two hosts (the engine refuses
     * any other before this is called).
     * @returns {Promise<Link>}
     */
    static open(host, port, settings) {
        return new Promise((resolve, reject) => {
            let socket;
            const refuse = () => reject(new LiveFailure({ kind: 'unreachable',
                why: tr(PAGE, 'the browser could not connect (is QUsb2Snes or SNI running, on ' +
                    'this port?)') }));
            try {
                socket = new WebSocket(`ws://${host}:${port}/`);
            } catch {
                refuse();
                return;
            }
            socket.binaryType = 'arraybuffer';
            const timer = setTimeout(() => {
                socket.close();
                refuse();
            }, settings.replyWaitMs);
            socket.addEventListener('open', () => {
                clearTimeout(timer);
                resolve(new Link(socket, settings));
            }, { once: true });
            socket.addEventListener('close', (event) => {
                clearTimeout(timer);
                // Some browsers tell a server's policy close only here, before any open.
                if (event.code === POLICY_VIOLATION)
                    reject(untrustedFailure());
                else
                    refuse();
            }, { once: true });
        });
    }

    arrive(data) {
        ++this.received;
        this.queue.push(data);
        this.wake();
    }

    wake() {
        const waiter = this.waiter;
        this.waiter = null;
        waiter?.();
    }

    // The next message (a string or a Uint8Array), 'closed', or 'timeout'.
    async next() {
        const deadline = Date.now() + this.settings.replyWaitMs;
        for (;;) {
            if (this.queue.length) {
                const data = this.queue.shift();
                return typeof data === 'string' ? data : new Uint8Array(data);
            }
            if (this.closed)
                return 'closed';
            const left = deadline - Date.now();
            if (left <= 0)
                return 'timeout';
            await new Promise((wake) => {
                const timer = setTimeout(wake, left);
                this.waiter = () => {
                    clearTimeout(timer);
                    wake();
                };
            });
        }
    }

    fail(problem) {
        this.close();
        return new LiveFailure(problem);
    }

    // Whether the server closed the connection before it answered anything, as a policy it keeps:
    // QUsb2Snes closes so a page from an origin it does not trust yet, and asks the player in its
    // own window whether to trust it.
    untrusted() {
        return this.closed && this.received === 0 && this.closeCode === POLICY_VIOLATION;
    }

    close() {
        if (!this.closed)
            this.socket.close();
        this.closed = true;
    }

    // A send on a connection the server closed is the server's refusal of what it was told.
    send(data, opcode) {
        if (this.closed || this.socket.readyState !== WebSocket.OPEN)
            throw this.fail({ kind: 'refused', opcode });
        this.socket.send(data);
    }

    /** A request with no reply (Attach, Name). */
    tell(request) {
        this.send(request, JSON.parse(request).Opcode);
    }

    /** A request and its text reply. */
    async ask(request) {
        const opcode = JSON.parse(request).Opcode;
        this.send(request, opcode);
        const reply = await this.next();
        if (reply === 'timeout')
            throw this.fail({ kind: 'noAnswer', opcode });
        if (reply === 'closed')
            throw this.fail({ kind: 'refused', opcode });
        if (typeof reply !== 'string')
            throw this.fail({ kind: 'dataInsteadOfReply', opcode });
        return reply;
    }

    /**
     * A read: the data joined from the pieces it comes in, each within the wait.
     * @param {{request: string, address: number, length: number}} read
     * @param {string} [during] what the read is for, as the problem names it
     */
    async read({ request, address, length }, during = undefined) {
        this.send(request, 'GetAddress');
        const into = new Uint8Array(length);
        let got = 0;
        const problem = (kind, extra = {}) =>
            this.fail({ kind, address, length, got, ...(during ? { during } : {}), ...extra });
        while (got < length) {
            const piece = await this.next();
            if (piece === 'timeout')
                throw problem(got ? 'readPart' : 'readNoAnswer');
            if (piece === 'closed')
                throw problem('readClosed');
            if (typeof piece === 'string')
                throw problem('readText');
            if (piece.length > length - got)
                throw problem('readWrong', { why: tr(PAGE, 'it sent more bytes than were asked for') });
            into.set(piece, got);
            got += piece.length;
        }
        return into;
    }

    /**
     * Reads in the pieces the device serves, joined.
     * @param {{request: string, address: number, length: number}[]} reads
     * @param {string} [during]
     */
    async readAll(reads, during = undefined) {
        const into = new Uint8Array(reads.reduce((sum, read) => sum + read.length, 0));
        let at = 0;
        for (const read of reads) {
            into.set(await this.read(read, during), at);
            at += read.length;
        }
        return into;
    }

    /**
     * The work memory, read until two reads in a row agree where the editor reads its values.
     * @param {import('./engine.js').Engine} engine
     * @param {{request: string, address: number, length: number}[]} reads Info's reads
     */
    async readSteady(engine, reads) {
        let last = null;
        for (let n = 0; n < this.settings.mostReads; ++n) {
            const now = await this.readAll(reads);
            if (last && engine.liveAgree(last, now))
                return now;
            last = now;
        }
        throw this.fail({ kind: 'unsteady' });
    }

    /** A PutAddress and its data, one binary message: a server may take no more of it. */
    put(message) {
        this.send(message.request, 'PutAddress');
        for (const piece of message.data)
            this.send(piece, 'PutAddress');
    }

    /**
     * Waits until the cartridge's command buffer holds no routine still to run: a routine
     * uploaded over one that waits for its frame would cancel it.
     * @param {string} request the plan's wait, a read of the buffer's first byte
     */
    async waitForRoutine(request, during = undefined) {
        const read = { request, address: 0x2C00, length: 1 };
        let held = 0;
        for (let n = 0; n < this.settings.routineWaitTries; ++n) {
            if (n > 0)
                await sleep(this.settings.routineWaitPauseMs);
            held = (await this.read(read, during))[0];
            if (held === 0)
                return;
        }
        throw this.fail({ kind: 'routineWaits', got: held });
    }

    pause() {
        return sleep(this.settings.readBackPauseMs);
    }
}

/**
 * Connects to a device on host:port and attaches to it: its requests, information and the link.
 * device '': the only one, else choose(devices) picks one (null: the player cancelled).
 * @returns {Promise<{link: Link, requests: object, info: object, device: string}|null>}
 */
export async function attach(engine, host, port, device, choose) {
    const settings = engine.liveSettings();
    let requests = engine.liveRequests(host, port, device);
    const withServer = (failure) => {
        if (failure instanceof LiveFailure)
            failure.problem = { server: requests.server, source: requests.source, ...failure.problem };
        if (failure instanceof LiveReport)
            failure.source = requests.source;
        return failure;
    };
    let link;
    try {
        link = await Link.open(host, port, settings);
        if (!device) {
            const listed = engine.liveDevices(requests.server, await link.ask(requests.deviceList));
            if (!listed.ok)
                throw new LiveReport(listed.error);
            device = listed.devices.length === 1 ? listed.devices[0] : await choose(listed.devices);
            if (device == null) {
                link.close();
                return null;
            }
            requests = engine.liveRequests(host, port, device);
        }
        link.tell(requests.attach);
        link.tell(requests.name);
        const infoReply = await link.ask(requests.info);
        // Which server it is tells whether it writes a cartridge's work memory itself.
        const info = engine.liveInfo(requests.server, infoReply, await link.ask(requests.appVersion));
        if (!info.ok)
            throw new LiveReport(info.error);
        // The game running, told from another of the same name by its ROM's header where the
        // device reads it: a save goes only into the game loaded.
        info.game = engine.liveRunningGame(infoReply,
            info.header ? await link.read(info.header) : undefined);
        return { link, requests, info, device };
    } catch (failure) {
        const untrusted = link?.untrusted();
        link?.close();
        if (untrusted)
            throw withServer(untrustedFailure());
        throw withServer(failure);
    }
}

// A failure the engine already worded (a reply that was no device list, no device at all).
export class LiveReport extends Error {
    constructor(report) {
        super(report.text);
        this.report = report;
    }
}
