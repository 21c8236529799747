// Saving: the engine writes the form into the file's bytes, which go into the file itself where the
// browser lets the page write it, else to a download; a file changed on disk is overwritten only at
// the player's word.

import { ask, goOnAnyway, okButton, showProblem, showStatus } from './dialogs.js';
import { download } from './download.js';
import { saveLive } from './live-save.js';
import { openBytes } from './open.js';
import { clone, state } from './state.js';
import { showValues } from './values.js';
import { DOCUMENT, GENERAL, PAGE, WINDOW, controlCaption, fill, tr, word } from './words.js';

// What the save carried out of the General panel's orders, as the engine words it.
export function carriedOut(result) {
    return (result.carriedOut || []).map((order) => tr(GENERAL, order)).join(tr(GENERAL, ', '));
}

// Whether a save can go into the file itself: the browser handed over a handle to write through.
// Elsewhere (a browser without the File System Access API, a file given by the picker of a form)
// the save is downloaded.
function writesInPlace(handle) {
    return typeof handle?.createWritable === 'function';
}

async function writeInPlace(handle, bytes) {
    if (handle.requestPermission &&
        (await handle.requestPermission({ mode: 'readwrite' })) !== 'granted')
        throw new Error(tr(PAGE, 'the browser did not allow the page to write into it'));
    const writable = await handle.createWritable();
    try {
        // Written whole into a temporary file that replaces the file at close: all or nothing.
        await writable.write(bytes);
        await writable.close();
    } catch (error) {
        // The temporary file goes; the file stays as it was.
        await writable.abort?.().catch(() => undefined);
        throw error;
    }
}

async function readThrough(handle) {
    return new Uint8Array(await (await handle.getFile()).arrayBuffer());
}

function sameBytes(a, b) {
    if (a.length !== b.length)
        return false;
    for (let i = 0; i < a.length; ++i)
        if (a[i] !== b[i])
            return false;
    return true;
}

function cannotSave(name, error) {
    const why = String(error?.message ?? error).trim().replace(/\.$/, '');
    return word({ context: 'io', text: 'Cannot save %1: %2. Nothing was written.',
        values: [`"${name}"`, why] });
}

// The window's question when the file changed on disk since it was opened or last saved (the
// emulator saved into it, another state of an archive was written): overwrite, reload, cancel.
function askAboutChangedFile(name) {
    const changed = word({ context: 'io', text: '%1 has changed on disk since it was loaded.',
        values: [`"${name}"`] });
    return ask({
        title: tr(DOCUMENT, 'File changed on disk'),
        text: changed + tr(DOCUMENT, '\n\nSave the window\'s values into it anyway, reload what ' +
            'the file now holds, or cancel?'),
        buttons: [
            { value: 'overwrite', caption: tr(DOCUMENT, 'Save anyway'), action: 'save-over-change' },
            { value: 'reload', caption: tr(DOCUMENT, 'Reload'), action: 'reload-changed' },
            { value: 'cancel', caption: tr(WINDOW, 'Cancel'), action: 'cancel-save' },
        ],
        defaultValue: 'cancel',
        kind: 'question',
    });
}

// A save that is downloaded says once, at the first, why and what the player does with it; the
// status says at each save that the browser downloads it.
let downloadExplained = false;
function explainDownload(name) {
    if (downloadExplained)
        return Promise.resolve();
    downloadExplained = true;
    return ask({
        title: tr(PAGE, 'Saved as a download'),
        text: fill(tr(PAGE, 'The page cannot write into the file it opened here, so each save ' +
            'is downloaded: put the downloaded %1 in place of the file you opened.'), [name]),
        buttons: [{ value: 'ok', caption: tr(PAGE, 'OK'), action: 'download-explained' }],
        defaultValue: 'ok',
    });
}

export async function save() {
    if (!state.file)
        return;
    if (state.file.live)
        return saveLive();
    const values = state.file.values;
    const { name, handle, entry, unrecognised } = state.file;
    const inPlace = writesInPlace(handle);
    // Written in place, the save first looks at what the file holds: what another program
    // wrote into it since it was opened (or last saved) is overwritten only at the player's word.
    let current;
    if (inPlace) {
        let now;
        try {
            now = await readThrough(handle);
        } catch (error) {
            await showProblem(tr(DOCUMENT, 'Cannot save'), cannotSave(name, error));
            return;
        }
        if (!sameBytes(now, state.file.bytes)) {
            const answer = await askAboutChangedFile(name);
            if (answer === 'reload')
                await openBytes(now, name, handle, entry);
            if (answer !== 'overwrite')
                return;
            current = now; // saved into what the file holds now, as the window does
        }
    }
    let result = state.engine.save(values, { current });
    // A file that no format recognises would be damaged by a save: asked again at every save,
    // for opening it anyway was no leave to write into it.
    if (!result.ok && unrecognised) {
        if (!(await goOnAnyway(word(unrecognised) +
            tr(DOCUMENT, '\n\nWrite the window\'s values into it anyway?'),
        tr(DOCUMENT, 'Save anyway'), 'save-anyway')))
            return;
        result = state.engine.save(values, { force: true, current });
    }
    if (!result.ok) {
        await showProblem(tr(DOCUMENT, 'Cannot save'), word(result.error));
        return;
    }
    const bytes = result.bytes;
    if (result.nothingToSave) {
        // The file holds these bytes already (and, saved over a change, they are its new content).
        state.engine.written();
        state.file.bytes = bytes;
        if (current) {
            // What the file holds now is what the page shows and edits from here on.
            state.file.values = clone(result.values);
            state.file.shownAtLoad = clone(result.values);
            showValues();
        }
        showStatus(tr('io', 'Nothing to save: the file already holds these values.'));
        return;
    }
    const orders = carriedOut(result);
    if (inPlace) {
        try {
            await writeInPlace(handle, bytes);
        } catch (error) {
            // The engine keeps the file as it was: the next save writes the same edits.
            await showProblem(tr(DOCUMENT, 'Cannot save'), cannotSave(name, error));
            return;
        }
    } else {
        download(bytes, name);
    }
    state.engine.written();
    // The page shows what the file now holds, as the window does after a save; the orders were
    // carried out once and are back at rest.
    state.file = {
        name, bytes, handle, entry, unrecognised,
        values: clone(result.values),
        shownAtLoad: clone(result.values),
    };
    showValues();
    let report;
    if (inPlace)
        report = orders ? fill(tr(PAGE, 'Saved into %1. Carried out: %2.'), [name, orders])
            : fill(tr(PAGE, 'Saved into %1.'), [name]);
    else
        report = orders
            ? fill(tr(PAGE, 'Saved. Carried out: %1. The browser downloads %2.'), [orders, name])
            : fill(tr(PAGE, 'Saved. The browser downloads %1.'), [name]);
    showStatus(report);
    if (!inPlace)
        await explainDownload(name);
    if (result.notes?.length)
        await showNotStored(result.notes);
}

// Each note names its box by its caption and tab, as the player knows it.
function noteText(note) {
    const name = String(note.control ?? '').split('.')[0];
    const values = [...(note.values || [])];
    if (name && values.length)
        values[0] = controlCaption(name, note.element ?? 0);
    return word({ ...note, values });
}

export function showNotStored(notes) {
    const list = document.createElement('ul');
    list.className = 'notes';
    for (const note of notes) {
        const item = document.createElement('li');
        item.textContent = noteText(note);
        list.append(item);
    }
    return ask({
        title: tr(DOCUMENT, 'Not stored as typed'),
        text: tr(DOCUMENT, 'The file was saved, but these values are not stored as they were typed:'),
        extra: list,
        buttons: okButton(),
        defaultValue: 'ok',
        kind: 'warning',
    });
}
