// Opening a state: from the picker, a drop or the app's launch, through the engine, with the
// player's word where it doubts the file; Revert opens the same bytes again.

import { askWhichState, goOnAnyway, showProblem, showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { clone, state } from './state.js';
import { enableControls, showValues } from './values.js';
import { DOCUMENT, fill, tr, word } from './words.js';

export async function openFile(file, handle = null) {
    if (!file)
        return;
    // Marks for scripts/bench-web: from the file chosen to the form filled and laid out.
    performance.mark('ardentide-open-start');
    const bytes = new Uint8Array(await file.arrayBuffer());
    return openBytes(bytes, file.name, handle);
}

// live: a running game's memory as read ({memory, info, host, port, device, title}), which the
// engine opens as a live memory file; bytes are that file.
export async function openBytes(bytes, name, handle, entry = undefined, live = null) {
    showStatus(fill(tr('ardentide::ui::Waiter', 'Reading %1...'), [live?.title ?? name]));
    let result = live ? state.engine.liveOpen(live.memory, live.info.rom, name)
        : state.engine.open(bytes, name, entry);
    if (!result.ok && result.entries?.length) {
        const picked = await askWhichState(name, result.entries);
        if (picked == null) {
            showStatus('');
            return false;
        }
        result = state.engine.open(bytes, name, picked);
    }
    if (!result.ok) {
        showStatus('');
        await showProblem(tr(DOCUMENT, 'Cannot load'), word(result.error));
        return false;
    }
    // A file that no format recognises, or a state that seems to be of another game, is opened
    // only at the player's word.
    const doubts = [];
    if (result.warning)
        doubts.push(word(result.warning));
    if (result.otherGame)
        doubts.push(word(result.otherGame));
    if (doubts.length) {
        performance.mark('ardentide-open-asked');
        const goOn = await goOnAnyway(doubts.join('\n\n'), tr(DOCUMENT, 'Open anyway'), 'open-anyway');
        performance.mark('ardentide-open-answered');
        if (!goOn) {
            showStatus('');
            return false;
        }
    }
    state.file = {
        name,
        bytes,
        handle,
        entry: result.entry || '',
        unrecognised: result.warning || null,
        values: clone(result.values),
        shownAtLoad: clone(result.values),
    };
    if (live) {
        const { memory, ...game } = live;
        state.file.live = game;
        state.file.title = live.title;
    }
    enableControls(true);
    showValues();
    showStatus('');
    void document.body.offsetHeight; // laid out: what the next frame paints
    performance.mark('ardentide-open-shown');
    return true;
}

export async function pickAndOpen() {
    // Where the browser lets a page write back into a file it opened, the file is picked that
    // way, so that Save can write into it in place.
    if (window.showOpenFilePicker) {
        let handle;
        try {
            [handle] = await window.showOpenFilePicker({ multiple: false });
        } catch {
            return; // the player closed the picker
        }
        await openFile(await handle.getFile(), handle);
        return;
    }
    $('fileInput').click();
}

export async function revert() {
    if (!state.file)
        return;
    const { bytes, name, handle, entry } = state.file;
    await openBytes(bytes, name, handle, entry);
}

// The browser compiles the engine's code as it first runs: a read of an empty state while the
// page waits for the player has it compiled before the first file is opened.
const WARM_UP_BYTES = 0x22000; // more than a ZSNES state's header and work memory
export function warmUpEngine() {
    if (state.file)
        return;
    try {
        state.engine.open(new Uint8Array(WARM_UP_BYTES), 'warm-up.zst');
    } catch {
        // only a warm-up
    }
}
