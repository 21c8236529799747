// Following a running game: while it is open and no dialog is, its memory is read again about
// once a second (two reads that agree, through one connection kept open) and the engine merges
// it into what the page shows: a value the game changed replaces one the player left as read and
// is marked a moment; a value the player edited and has not saved stays, marked, its title and
// the status saying what the game holds. A save or Revert holds it off while it runs.

import { failureReport } from './connect.js';
import { showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { state } from './state.js';
import { attach } from './usb2snes.js';
import { showValues } from './values.js';
import { PAGE, controlCaption, fill, tr, word } from './words.js';

const FOLLOWER = 'ardentide::ui::GameFollower';
const EVERY_MS = 1000;
const MARKED_MS = 2500;

let followed = null; // {file, attached, timer, reading}
let holds = 0;
let idle = Promise.resolve();

function toggle() {
    return $('followToggle');
}

function close() {
    if (!followed)
        return;
    clearTimeout(followed.timer);
    followed.attached?.link.close();
    followed = null;
}

// Shows the toggle for a running game (on, as each one opens) and starts following it.
export function startFollowing() {
    close();
    $('followLabel').hidden = false;
    toggle().checked = true;
    followed = { file: state.file, attached: null, timer: 0 };
    schedule();
}

// The toggle ticked again: following starts anew; unticked, the next tick ends it.
export function followToggled() {
    if (toggle().checked && state.file?.live && !followed) {
        followed = { file: state.file, attached: null, timer: 0 };
        schedule();
    }
}

// Runs body (a save or a Revert) with no read of the game under way nor begun during it.
export async function withoutFollowing(body) {
    ++holds;
    try {
        await idle;
        return await body();
    } finally {
        --holds;
    }
}

function schedule() {
    followed.timer = setTimeout(tick, EVERY_MS);
}

function tick() {
    if (!followed || followed.file !== state.file || !toggle().checked) {
        close();
        $('followLabel').hidden = !state.file?.live;
        return;
    }
    if (holds > 0 || $('dialog').open) {
        schedule();
        return;
    }
    const current = followed;
    idle = readAndMerge(current).then((goOn) => {
        if (goOn && followed === current)
            schedule();
    });
}

function stop(report) {
    close();
    showStatus(fill(tr(PAGE, 'Stopped following the game: %1 The values shown are those read ' +
        'last; Revert reads it again.'), [word(report)]));
}

async function readAndMerge(current) {
    const { live } = current.file;
    let memory;
    try {
        current.attached ??= await attach(state.engine, live.host, live.port, live.device,
            () => null);
        if (!current.attached)
            throw new Error('the device is gone');
        memory = await current.attached.link.readSteady(state.engine, current.attached.info.reads);
    } catch (failure) {
        if (followed !== current)
            return false;
        let report;
        try {
            report = failureReport(failure, 'load');
        } catch {
            report = { context: 'io', text: '%1', values: [String(failure?.message ?? failure)] };
        }
        stop(report);
        return false;
    }
    // The player may have saved, reverted or opened another file while the game was read.
    if (followed !== current || state.file !== current.file || holds > 0 || !toggle().checked)
        return followed === current;
    const result = state.engine.liveFollow(memory, live.info.rom, state.file.values);
    if (!result.ok) {
        stop(result.error);
        return false;
    }
    state.file.values = result.values;
    state.file.shownAtLoad = result.shownAtLoad;
    state.file.bytes = state.engine.liveFile(memory, live.info.rom);
    showMarks(result.changes);
    return true;
}

function controlOf(change) {
    const field = state.fieldsByName.get(change.control);
    if (!field)
        return null;
    return state.controls.get(field.elements > 1 ? `${change.control}.${change.element}`
        : change.control) ?? null;
}

// A kept mark lasts while the player's value differs from the game's.
function clearKeptMarks() {
    for (const control of document.querySelectorAll('.followed-kept')) {
        const { followedName, followedElement } = control.dataset;
        const field = state.fieldsByName.get(followedName);
        if (!field)
            continue;
        const at = (v) => (field.elements > 1 ? v?.[field.name]?.[Number(followedElement)]
            : v?.[field.name]);
        if (JSON.stringify(at(state.file.values)) === JSON.stringify(at(state.file.shownAtLoad))) {
            control.classList.remove('followed-kept');
            control.removeAttribute('title');
        }
    }
}

function showMarks(changes) {
    if (changes.length)
        showValues();
    clearKeptMarks();
    if (!changes.length)
        return;
    const kept = [], moved = [];
    for (const change of changes) {
        const control = controlOf(change);
        const label = controlCaption(change.control, change.element);
        if (change.kept) {
            kept.push(fill(tr(FOLLOWER, '%1 (the game: %2)'), [label, change.gameText]));
            if (control) {
                control.classList.add('followed-kept');
                control.dataset.followedName = change.control;
                control.dataset.followedElement = String(change.element);
                control.title = fill(tr(FOLLOWER, 'The game changed this to %1; your value stays ' +
                    'and is what Save writes.'), [change.gameText]);
            }
        } else {
            moved.push(label);
            if (control) {
                control.classList.remove('followed');
                // Restarts the mark where the same value moves again.
                void control.offsetWidth;
                control.classList.add('followed');
                clearTimeout(control.followedTimer);
                control.followedTimer = setTimeout(() => control.classList.remove('followed'),
                    MARKED_MS);
            }
        }
    }
    const time = new Date().toTimeString().slice(0, 8);
    showStatus(kept.length
        ? fill(tr(FOLLOWER, 'The game changed values you are editing; yours stay: %1'),
            [kept.join(', ')])
        : fill(tr(FOLLOWER, 'At %1 the game changed: %2'), [time, moved.join(', ')]));
}
