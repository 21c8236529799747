// The editor's engine in the browser (and under node): the same C++ engine as the desktop
// programs, compiled to WebAssembly (ardentide-engine.js and .wasm beside this file). Every value,
// every byte written and every report comes from it; this module only carries them across.

import createArdentideEngine from './ardentide-engine.js';

/**
 * A sentence of the engine, in English as written, with `%1`, `%2` where its values go. The page
 * words it from the catalogues: look `text` up under `context`, then put each value in its place
 * (a value that is itself a Report is worded the same way first).
 * @typedef {object} Report
 * @property {string} text    English, with %1, %2 ...
 * @property {string} context the catalogue context ("io" for the engine's reports)
 * @property {Array<string|Report>} values %1 is values[0]
 */

/**
 * A catalogue text: `text` looked up under `context`.
 * @typedef {object} CatalogueText
 * @property {string} context
 * @property {string} text
 */

/**
 * One row of the table of fields: one control of the window.
 * @typedef {object} Field
 * @property {string} name  the control's name, as `ardentide-cli` and `data-control` name it
 * @property {'box'|'list'|'toggle'|'options'|'checks'} kind
 * @property {'general'|'enemy'|'slot'} group  an enemy's or a party slot's field has one element
 *           per enemy or slot
 * @property {number} elements   1 for a single control (and for `optItem`, one control of
 *           `elements` option buttons), else the array's size
 * @property {string} codec      how its bytes become the value ("Int32", "Name", ...)
 * @property {number} maxLength  boxes: most characters accepted (0 for others)
 * @property {boolean} nameLetters boxes that take only the letters A-Z and a-z
 * @property {CatalogueText|null} caption the label beside it on its panel
 * @property {'none'|'left'|'right'|'hours'|'minutes'} side which of two boxes of one caption
 * @property {CatalogueText[]} elementCaptions check boxes and option buttons: one caption each
 * @property {string[]} entries  lists: their entries in order (labels the same in every language)
 * @property {boolean} items     a list of the item catalogue, whose entries are found by part of
 *           their name (`itemsContaining`)
 * @property {{caption: string|null, meaning: string|null, range: string|null, where: CatalogueText|null}} help
 *           the help page's words: caption and meaning (HTML, English), the range table's
 *           caption, and `--help`'s place in the window (context "Words")
 */

/**
 * What `open` gives: the values as `ardentide-cli show --json` prints them for the file.
 * @typedef {object} Opened
 * @property {true} ok
 * @property {string} description  the file's layers, for people ("RetroArch rzip ... / ...")
 * @property {string} entry        the state of an archive that was opened ('' for a plain file)
 * @property {string[]} entries    an archive's states ([] for a plain file)
 * @property {object} values       keyed by control name; arrays for control arrays; list
 *           values are entry indices (-1 for none), `cmdTres` "ON"/"OFF", `optItem` the option,
 *           `chkSkills` 0/1, `imgSlot` the portraits (shown, not written)
 * @property {Report|null} warning    the file is no state the editor recognises: it was read
 *           as a ZSNES state; `save` writes into it only with `{force: true}`
 * @property {Report|null} otherGame  the file may be another game's state (ask before saving)
 */

/**
 * @typedef {object} Failed
 * @property {false} ok
 * @property {Report} error
 * @property {string[]} entries  an archive of several states with none (or an unknown one)
 *           picked: its states; open again with one of them as `entry`
 */

/**
 * A typed text that the save did not store as typed.
 * @typedef {Report & {control: string, element: number}} Note
 *   `values[0]` is the control's label as the command line names it ("txtLevel.2"); the page
 *   may put its caption there instead.
 */

/**
 * @typedef {object} Saved
 * @property {true} ok
 * @property {Uint8Array} bytes  the whole file as written, for a download (its own copy)
 * @property {boolean} nothingToSave the file already held every value: bytes are the file as
 *           opened (or the `current` given)
 * @property {object} values     the values the file now holds (the page shows these)
 * @property {Note[]} notes      texts not stored as typed
 */

/**
 * One control whose value differs between the opened file and another, as `ardentide-cli diff
 * --json` lists it.
 * @typedef {object} Difference
 * @property {string} control "txtMoney", "txtLevel"
 * @property {number} [index] the element of a control array (absent for a single control)
 * @property {string} a       what the opened file shows (a list: its entry's label)
 * @property {string} b       what the other file shows
 */

/**
 * The numbers of the usb2snes protocol the page needs.
 * @typedef {object} LiveSettings
 * @property {string[]} hosts    the only hosts the page connects to (the player's own computer)
 * @property {number} defaultPort  today's servers' port
 * @property {number} legacyPort   the first server's port
 * @property {number} memoryLength the work memory's bytes
 * @property {number} mostBytesPerWrite the most bytes of one direct PutAddress
 * @property {number} mostVectorBytes   the most bytes of one vector of a routine
 * @property {number} routineWaitTries, routineWaitPauseMs  how long the cartridge's command
 *           buffer is read before a routine goes up: this many reads, this long apart
 * @property {number} mostReads    reads a load takes before it gives up on a changing memory
 * @property {number} replyWaitMs  how long one reply is waited for
 * @property {number} readBackTries, readBackPauseMs  how a write through the cartridge's routine
 *           is looked for: this many reads back, this long apart
 */

/**
 * The requests for one device on one server, as JSON texts to send.
 * @typedef {object} LiveRequests
 * @property {string} server "localhost:23074", for the reports
 * @property {string} source "usb2snes://localhost:23074/DEVICE", the name reports give the game
 * @property {string} deviceList, attach, name, info, appVersion  each request's text
 */

/**
 * What went wrong on the connection, for `liveProblem` to word. kind: 'unreachable' (why),
 * 'noAnswer', 'refused', 'dataInsteadOfReply' (opcode), 'readText', 'readNoAnswer', 'readPart',
 * 'readClosed' (got), 'readWrong' (why) with the read's address and length, 'unsteady',
 * 'holdsOther' (wrong: the change read back wrong), 'routineWaits' (got: the byte the
 * cartridge's command buffer still held).
 * @typedef {object} LiveProblem
 * @property {string} kind
 * @property {string} server      LiveRequests.server
 * @property {string} [source]    LiveRequests.source, with use
 * @property {'load'|'save'} [use] worded as a load, or a save that wrote nothing
 * @property {'readBack'} [during] the read back of what was written
 * @property {string} [opcode]
 * @property {number} [address], [length], [got], [wrong]
 * @property {string} [why]       the page's words for what the browser could not do
 */

/**
 * One PutAddress of a save: its request, then its data as one binary message.
 * @typedef {object} LiveMessage
 * @property {'SNES'|'CMD'} space  CMD: a routine the cartridge runs at the console's next frame
 * @property {string} request
 * @property {string[]} operands
 * @property {Uint8Array[]} data   the one binary message
 * @property {number} whole        the changes written whole once this message is sent
 * @property {boolean} waitFirst   sent once the plan's wait reads 00 (the routine before ran)
 */

/**
 * The engine with one file open at a time. Every method is synchronous.
 */
export class Engine {
    /** @param {object} module the compiled engine */
    constructor(module) {
        this.module = module;
        this.fieldTable = null;
    }

    /**
     * The table of fields, one row per control, in the table's order (`show --json`'s order).
     * @returns {Field[]}
     */
    fields() {
        if (this.fieldTable === null)
            this.fieldTable = JSON.parse(this.module.fieldsJson());
        return this.fieldTable;
    }

    /**
     * The item catalogue's entries whose label contains text, in any case: "excal" gives [139]
     * (139-Excalibur), "" every entry. What an item list narrows to as the player types.
     * @param {string} text
     * @returns {number[]} catalogue indices, in the catalogue's order
     */
    itemsContaining(text) {
        return parsed(this.module.itemsContaining(text));
    }

    /**
     * Opens a file: peels it through its layers down to the game's memory and reads every value.
     * The file stays open for `notes`, `change`, `save` and `compare`; a failed open keeps the
     * file opened before.
     * @param {Uint8Array} bytes the file's content
     * @param {string} fileName  its name, as the reports name it (and as the layers need it)
     * @param {string} [entry]   the state to open in a `.bsz` archive of several
     * @returns {Opened|Failed}
     */
    open(bytes, fileName, entry = '') {
        return JSON.parse(this.module.open(bytes, fileName, entry));
    }

    /**
     * What one control does to the others when the player changes it (a character picked shows
     * its portrait and stored name; a box keeps its range), as the window does it.
     * @param {object} values the values shown now
     * @param {string} name   the control
     * @param {number} element its element (0 for a single control)
     * @param {string|number} value the box's text, the list's index, "ON"/"OFF", the option, 0/1
     * @returns {object} the values after the change
     */
    change(values, name, element, value) {
        return JSON.parse(this.module.change(JSON.stringify(values), name, element,
                                             JSON.stringify(value)));
    }

    /**
     * The notes a save of these values would give: texts that would not be stored as typed.
     * Writes nothing.
     * @param {object} values
     * @returns {Note[]}
     */
    notes(values) {
        return JSON.parse(this.module.notes(JSON.stringify(values)));
    }

    /**
     * Writes the values that differ from the file as opened (or as last written) into it, and the
     * General panel's orders, exactly as `ardentide-cli set` of the same changes does. Nothing of
     * the engine changes yet: once the bytes are in the file (written in place, or handed to the
     * browser's download), `written()` makes them the file's content. Until then the next save
     * writes the same edits again, so a write that fails loses nothing.
     * @param {object} values
     * @param {{force?: boolean, current?: Uint8Array}} [options] force: write into a file no
     *        layer recognises; current: what the file holds now, to save into instead of the
     *        file as opened (the player chose to save over a change on disk)
     * @returns {Saved|{ok: false, error: Report}}
     */
    save(values, options = {}) {
        const result = JSON.parse(this.module.save(JSON.stringify(values), !!options.force,
                                                   options.current ?? null));
        if (result.ok)
            result.bytes = this.module.savedBytes().slice();
        return result;
    }

    /**
     * The bytes of the last `save` reached the file: they stand as the opened file from now on
     * (for the next save, its "Nothing to save", and `compare`).
     */
    written() {
        const result = JSON.parse(this.module.written());
        if (!result.ok)
            throw new Error(result.bug);
    }

    /**
     * Compares the opened file (as it is now: as opened or as last written) with another, as
     * `ardentide-cli diff --json` does: `{controls, otherBytes}` are its object.
     * @param {Uint8Array} bytes the other file
     * @param {string} fileName
     * @param {string} [entry]
     * @returns {{ok: true, controls: Difference[], otherBytes: number}|Failed}
     */
    compare(bytes, fileName, entry = '') {
        return JSON.parse(this.module.compare(bytes, fileName, entry));
    }

    // ---- Open Folder: the states of the game among a folder's files -------------------------

    /**
     * Whether a file that starts with these bytes is worth reading whole: some format knows it.
     * @param {Uint8Array} start its first bytes (4 KiB suffice)
     */
    startsLikeAState(start) {
        return this.module.startsLikeAState(start);
    }

    /** The largest file that can be a save state; larger ones are never read whole. */
    largestStateFile() {
        return this.module.largestStateFile();
    }

    /**
     * The states of the game in a file, as `ardentide-cli list --json` gives them (modified in
     * seconds since 1970), one for each state of an archive, the one saved last first; none for
     * a file that is no state of this game.
     * @param {Uint8Array} bytes
     * @param {string} path     the file as the page names it
     * @param {number} modified seconds since 1970
     */
    statesIn(bytes, path, modified) {
        return JSON.parse(this.module.statesIn(bytes, path, modified)).states;
    }

    // ---- A running game behind a usb2snes server -------------------------------------------

    /** @returns {LiveSettings} */
    liveSettings() {
        return JSON.parse(this.module.liveSettings());
    }

    /**
     * @param {string} host one of LiveSettings.hosts (any other throws)
     * @param {number} port
     * @param {string} [device] the device to attach to
     * @returns {LiveRequests}
     */
    liveRequests(host, port, device = '') {
        return parsed(this.module.liveRequests(host, port, device));
    }

    /**
     * The device list's reply read: none at all is a failure too.
     * @param {string} server LiveRequests.server
     * @param {string} reply
     * @returns {{ok: true, devices: string[]}|{ok: false, error: Report}}
     */
    liveDevices(server, reply) {
        return parsed(this.module.liveDevices(server, reply));
    }

    /**
     * Info's reply read: the device's type and game, and whether a save writes the work memory
     * through the cartridge's routine.
     * @param {string} server
     * @param {string} reply
     * @param {string} versionReply AppVersion's reply
     * @returns {{ok: true, version: string, type: string, rom: string, flags: string[],
     *           server: string, throughRoutine: boolean, cartridge: boolean,
     *           reads: {request: string, address: number, length: number}[],
     *           header: {request: string, address: number, length: number}|null,
     *           backupName: string}|{ok: false, error: Report}}
     *          reads: the work memory in the pieces the device serves; backupName: the name to
     *          download the game's memory as it was under
     */
    liveInfo(server, reply, versionReply = '') {
        return parsed(this.module.liveInfo(server, reply, versionReply));
    }

    /**
     * The game running, as the engine tells one game from another: Info's ROM with the
     * checksum of its header where Info's header read was made.
     * @param {string} reply Info's reply
     * @param {Uint8Array} header the bytes of Info's header read, or none
     * @returns {string}
     */
    liveRunningGame(reply, header = new Uint8Array()) {
        return parsed(this.module.liveRunningGame(reply, header));
    }

    /**
     * The refusal of a save into a game other than the one loaded (each as liveRunningGame
     * names it).
     * @returns {Report}
     */
    liveOtherGame(source, loaded, running) {
        return parsed(this.module.liveOtherGame(source, loaded, running));
    }

    /**
     * Whether two reads of the work memory agree where the editor reads its values.
     * @param {Uint8Array} first
     * @param {Uint8Array} second
     * @returns {boolean}
     */
    liveAgree(first, second) {
        return this.module.liveAgree(first, second);
    }

    /**
     * Opens the work memory read from a game, as `open` opens a file (the memory as a live memory
     * file of the game Info named).
     * @param {Uint8Array} memory the whole work memory
     * @param {string} game    Info's rom
     * @param {string} source  LiveRequests.source: the name the reports give it
     * @returns {Opened|Failed}
     */
    liveOpen(memory, game, source) {
        return parsed(this.module.liveOpen(memory, game, source));
    }

    /**
     * A running game read again while it is followed: its values become the ones the edits are
     * measured against, and values takes each value the game changed that the player left as
     * read; a value the player edited stays (kept), gameText saying what the game holds.
     * @param {Uint8Array} memory the whole work memory
     * @param {string} game    Info's rom
     * @param {object} values  what the page shows
     * @returns {{ok: true, values: object, shownAtLoad: object,
     *     changes: {control: string, element: number, kept: boolean, gameText: string}[]}|Failed}
     */
    liveFollow(memory, game, values) {
        return parsed(this.module.liveFollow(memory, game, JSON.stringify(values)));
    }

    /**
     * The work memory as a live memory file: Save's `current`, and the download of the game's
     * memory as it was (which Load opens).
     * @param {Uint8Array} memory
     * @param {string} game
     * @returns {Uint8Array} its own copy
     */
    liveFile(memory, game) {
        return this.module.liveFile(memory, game).slice();
    }

    /**
     * @param {LiveProblem} problem
     * @returns {Report}
     */
    liveProblem(problem) {
        return parsed(this.module.liveProblem(JSON.stringify(problem)));
    }

    /**
     * The writes that turn the memory as read into the memory a save gave (its `bytes`, a live
     * memory file). The plan stays for `liveReadBack` and `liveSaveFailed`.
     * @param {Uint8Array} memory
     * @param {Uint8Array} saved
     * @param {boolean} throughRoutine Info's throughRoutine
     * @param {boolean} cartridge Info's cartridge
     * @returns {{messages: LiveMessage[], changes: number, wait: string|null,
     *           readBack: {request: string, address: number, length: number}[]|null}}
     */
    livePlan(memory, saved, throughRoutine, cartridge = false) {
        const plan = parsed(this.module.livePlan(memory, saved, throughRoutine, cartridge));
        const data = this.module.livePlanData();
        for (const message of plan.messages) {
            message.data = message.pieces.map(([at, length]) => data.slice(at, at + length));
            delete message.pieces;
        }
        return plan;
    }

    /**
     * Whether the bytes read back (the plan's readBack) hold every change.
     * @param {Uint8Array} back
     * @returns {{ok: true}|{ok: false, wrong: number, error: Report}}
     */
    liveReadBack(back) {
        return parsed(this.module.liveReadBack(back));
    }

    /**
     * The report of a save that failed on the way: what failed, the changes written whole before
     * it, and (partWay) the page's sentence of where the game's memory as it was is.
     * @param {LiveProblem} problem with source
     * @param {number} written the changes written whole
     * @param {boolean} partWay  a write was sent: the game may hold part of the save
     * @param {string} putBack
     * @returns {Report}
     */
    liveSaveFailed(problem, written, partWay, putBack) {
        return parsed(this.module.liveSaveFailed(JSON.stringify(problem), written, partWay, putBack));
    }
}

// What the engine throws for a value the page should never send crosses as {bug}.
function parsed(text) {
    const result = JSON.parse(text);
    if (result && typeof result === 'object' && 'bug' in result)
        throw new Error(result.bug);
    return result;
}

/**
 * Loads the compiled engine.
 * @param {string|URL} [baseUrl] the folder holding ardentide-engine.wasm (this module's own
 *        folder when not given)
 * @returns {Promise<Engine>}
 */
export async function loadEngine(baseUrl = new URL('./', import.meta.url)) {
    const base = new URL(baseUrl, import.meta.url);
    const options = {locateFile: (file) => new URL(file, base).href};
    if (base.protocol === 'file:') {
        // Under node: no fetch of a file URL, the binary is read here.
        const {readFile} = await import('node:fs/promises');
        options.wasmBinary = await readFile(new URL('ardentide-engine.wasm', base));
    }
    return new Engine(await createArdentideEngine(options));
}
