// A running game behind the player's usb2snes server (QUsb2Snes or SNI): the Connect dialog, which
// picks the server on this computer and the device on it, and the load of the game's memory,
// which opens like a state; Revert reads it again.

import { ask, showProblem, showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { startFollowing, withoutFollowing } from './follow.js';
import { openBytes } from './open.js';
import { state } from './state.js';
import { LiveFailure, LiveReport, attach } from './usb2snes.js';
import { DOCUMENT, PAGE, WINDOW, fill, tr, word } from './words.js';

const CONNECT = 'ardentide::ui::ConnectDialog';

// The server last connected to, offered again.
let last = null;

// What failed, worded by the engine: as a load, or as a save that wrote nothing.
export function failureReport(failure, use) {
    const source = failure.problem?.source ?? failure.source;
    if (failure instanceof LiveFailure)
        return state.engine.liveProblem({ ...failure.problem, use });
    if (failure instanceof LiveReport) {
        const text = use === 'load' ? 'Cannot load %1: %2'
            : 'Cannot save to %1: %2 Nothing was written to the game.';
        return { context: 'io', text, values: [`"${source}"`, failure.report] };
    }
    throw failure;
}

function labelled(id, caption, control) {
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = caption;
    control.id = id;
    return [label, control];
}

// The server: this computer by one of its two names (never a host typed in), and its port.
async function askServer(settings) {
    const hosts = document.createElement('select');
    for (const host of settings.hosts)
        hosts.append(new Option(host, host));
    hosts.value = last?.host ?? settings.hosts[0];
    hosts.dataset.action = 'connect-host';

    const port = document.createElement('input');
    port.type = 'number';
    port.min = '1';
    port.max = '65535';
    port.required = true;
    port.value = String(last?.port ?? settings.defaultPort);
    port.dataset.action = 'connect-port';
    port.setAttribute('list', 'connectPorts');
    const ports = document.createElement('datalist');
    ports.id = 'connectPorts';
    for (const [value, caption] of [[settings.defaultPort, tr(PAGE, 'QUsb2Snes and SNI')],
        [settings.legacyPort, tr(PAGE, 'older servers')]])
        ports.append(new Option(caption, String(value)));

    const grid = document.createElement('div');
    grid.className = 'connect-grid';
    grid.append(...labelled('connectHost', tr(CONNECT, '&Host:'), hosts),
        ...labelled('connectPort', tr(CONNECT, '&Port:'), port), ports);
    const note = document.createElement('p');
    note.className = 'dialog-text connect-note';
    note.textContent = fill(tr(PAGE, 'The port is %1 for QUsb2Snes and SNI, %2 for older ' +
        'servers.'), [settings.defaultPort, settings.legacyPort]);
    const extra = document.createElement('div');
    extra.append(grid, note);

    const answer = await ask({
        title: tr(PAGE, 'Connect to a usb2snes server'),
        text: tr(PAGE, 'The game runs on a console with a flash cartridge, or in an emulator, ' +
            'behind QUsb2Snes or SNI on this computer. Pause it before you load or save.'),
        extra,
        buttons: [
            { value: 'connect', caption: tr(CONNECT, '&Connect'), action: 'connect-server' },
            { value: 'cancel', caption: tr(WINDOW, 'Cancel'), leaves: true },
        ],
        defaultValue: 'connect',
    });
    const number = Number(port.value);
    if (answer !== 'connect' || !Number.isInteger(number) || number < 1 || number > 65535)
        return null;
    return { host: hosts.value, port: number };
}

// Several devices on the server: the player picks one.
async function askWhichDevice(devices) {
    const list = document.createElement('select');
    list.id = 'whichDevice';
    list.size = Math.min(Math.max(devices.length, 2), 8);
    list.setAttribute('aria-labelledby', 'dialogText');
    for (const device of devices)
        list.append(new Option(device, device));
    list.selectedIndex = 0;
    list.addEventListener('dblclick', () => $('dialogButtons').querySelector('[value=ok]').click());
    const answer = await ask({
        title: tr(PAGE, 'Which device?'),
        text: tr(PAGE, 'The server has several devices. Open the game on which one?'),
        extra: list,
        buttons: [
            { value: 'ok', caption: tr(PAGE, 'OK'), action: 'pick-device' },
            { value: 'cancel', caption: tr(WINDOW, 'Cancel') },
        ],
        defaultValue: 'ok',
    });
    return answer === 'ok' ? list.value : null;
}

// The game's name and its device, as the title shows them.
export function gameTitle(info, device) {
    return fill(tr(PAGE, '%1 on %2'), [info.rom, device]);
}

// Reads the game's memory (two reads that agree) and opens it; device '': the only one, or the
// one the player picks.
async function loadGame(host, port, device) {
    showStatus(fill(tr(PAGE, 'Reading the game on %1...'), [`${host}:${port}`]));
    let attached = null;
    let memory;
    try {
        attached = await attach(state.engine, host, port, device, askWhichDevice);
        if (!attached) {
            showStatus('');
            return false;
        }
        memory = await attached.link.readSteady(state.engine, attached.info.reads);
    } catch (failure) {
        showStatus('');
        if (attached)
            failure.problem = { server: attached.requests.server, source: attached.requests.source,
                ...failure.problem };
        await showProblem(tr(DOCUMENT, 'Cannot load'), word(failureReport(failure, 'load')));
        return false;
    } finally {
        attached?.link.close();
    }
    const { info, requests } = attached;
    last = { host, port };
    const title = gameTitle(info, attached.device);
    const opened = await openBytes(state.engine.liveFile(memory, info.rom), requests.source, null,
        undefined, { memory, info, host, port, device: attached.device, requests, title });
    if (opened)
        startFollowing();
    return opened;
}

export async function connect() {
    const server = await askServer(state.engine.liveSettings());
    if (server)
        await loadGame(server.host, server.port, '');
}

// Revert of a game: its memory read anew, from the same device.
export async function reloadGame() {
    const { host, port, device } = state.file.live;
    await withoutFollowing(() => loadGame(host, port, device));
}
