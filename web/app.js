// The web page of the editor: the window's six tabs, built from the engine's table of fields, and
// File's Load, Save, Revert and Compare With. The engine (WebAssembly) reads and writes the state;
// this file only shows its values, takes the player's edits and words what the engine reports in
// the player's language. Nothing is sent anywhere: a file is read from the picker or a drop and
// written back by a download, or in place where the browser lets a page write a file it opened.

import { loadEngine } from './engine.js';
import { ask, askWhichState, goOnAnyway, okButton, showProblem, showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { buildSlotPanels, buildTabs, tabStripKey } from './panels.js';
import { clone, state } from './state.js';
import { enableControls, showList, showTitle, showValues } from './values.js';
import {
    COMPARE, DOCUMENT, GENERAL, ITEM_LIST, ITEM_LIST_ENTRIES, PAGE, WINDOW, controlCaption,
    entryText, fill, plain, tr, trText, word, words,
} from './words.js';

// The languages of the catalogues, as lang/languages.json lists them (English first).
let LANGUAGES = [{ code: 'en', name: 'English' }];
const LANGUAGE_KEY = 'ardentide.language';

// ---- Words ---------------------------------------------------------------------------------

async function loadCatalogue(code) {
    if (code === 'en')
        return {};
    const response = await fetch(`lang/${code}.json`);
    if (!response.ok)
        throw new Error(`lang/${code}.json: ${response.status}`);
    return response.json();
}

function systemLanguage() {
    for (const wanted of navigator.languages || [navigator.language || 'en']) {
        const code = String(wanted).split('-')[0].toLowerCase();
        if (LANGUAGES.some((l) => l.code === code))
            return code;
    }
    return 'en';
}

function rememberedLanguage() {
    try {
        return localStorage.getItem(LANGUAGE_KEY) || '';
    } catch {
        return '';
    }
}

// ---- Building the tabs from the table -------------------------------------------------------

// The browser compiles the engine's code as it first runs: a read of an empty state while the
// page waits for the player has it compiled before the first file is opened.
const WARM_UP_BYTES = 0x22000; // more than a ZSNES state's header and work memory
function warmUpEngine() {
    if (state.file)
        return;
    try {
        state.engine.open(new Uint8Array(WARM_UP_BYTES), 'warm-up.zst');
    } catch {
        // only a warm-up
    }
}

// ---- Opening ---------------------------------------------------------------------------------

async function openFile(file, handle = null) {
    if (!file)
        return;
    // Marks for scripts/bench-web: from the file chosen to the form filled and laid out.
    performance.mark('ardentide-open-start');
    const bytes = new Uint8Array(await file.arrayBuffer());
    return openBytes(bytes, file.name, handle);
}

async function openBytes(bytes, name, handle, entry = undefined) {
    showStatus(fill(tr('ardentide::ui::Waiter', 'Reading %1...'), [name]));
    let result = state.engine.open(bytes, name, entry);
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
    enableControls(true);
    showValues();
    showStatus('');
    void document.body.offsetHeight; // laid out: what the next frame paints
    performance.mark('ardentide-open-shown');
    return true;
}

async function pickAndOpen() {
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

// ---- Saving ----------------------------------------------------------------------------------

// What the save carried out of the General panel's orders, as the engine words it.
function carriedOut(result) {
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

function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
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

async function save() {
    if (!state.file)
        return;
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

function showNotStored(notes) {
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

async function revert() {
    if (!state.file)
        return;
    const { bytes, name, handle, entry } = state.file;
    await openBytes(bytes, name, handle, entry);
}

// ---- Compare With ----------------------------------------------------------------------------

async function compareWith(file) {
    if (!state.file || !file)
        return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const entry = state.file.entry;
    let result = state.engine.compare(bytes, file.name, undefined);
    if (result && result.ok === false && result.entries?.length) {
        // Another archive: the state of the same name, else the one the player picks.
        let picked = entry && result.entries.includes(entry) ? entry : null;
        if (picked == null)
            picked = await askWhichState(file.name, result.entries);
        if (picked == null)
            return;
        result = state.engine.compare(bytes, file.name, picked);
    }
    if (!result || result.ok === false) {
        await showProblem(tr(WINDOW, 'Cannot compare'), word(result?.error));
        return;
    }
    await showComparison(file.name, result.difference ?? result);
}

function showComparison(otherName, difference) {
    const controls = difference.controls || [];
    const other = Number(difference.otherBytes || 0);
    const extra = document.createElement('div');
    extra.className = 'compare';
    let summary;
    if (!controls.length && !other)
        summary = fill(tr(COMPARE, '%1 and %2 hold the same values.'), [state.file.name, otherName]);
    else
        summary = fill(tr(COMPARE, 'Controls that differ: %1.'), [controls.length]) +
            (other > 0 ? ` ${fill(tr(COMPARE, 'Other bytes of the work memory that differ: %1.'), [other])}` : '');
    if (controls.length) {
        const table = document.createElement('table');
        table.className = 'compare-table';
        table.id = 'compareTable';
        const head = table.createTHead().insertRow();
        for (const h of ['Control', 'This file', 'Other file']) {
            const th = document.createElement('th');
            th.scope = 'col';
            th.textContent = tr(COMPARE, h);
            head.append(th);
        }
        const body = table.createTBody();
        for (const d of controls) {
            const row = body.insertRow();
            row.insertCell().textContent = controlCaption(d.control, Math.max(d.index ?? 0, 0));
            row.insertCell().textContent = d.a;
            row.insertCell().textContent = d.b;
        }
        const scroller = document.createElement('div');
        scroller.className = 'table-scroller';
        scroller.tabIndex = 0;
        scroller.setAttribute('role', 'region');
        scroller.setAttribute('aria-labelledby', 'dialogText');
        scroller.append(table);
        extra.append(scroller);
    }
    return ask({
        title: fill(tr(COMPARE, 'Compare With - %1'), [otherName]),
        text: summary,
        extra,
        buttons: [{ value: 'close', caption: tr(PAGE, 'Close') }],
        defaultValue: 'close',
    });
}

// ---- The item list ---------------------------------------------------------------------------

// The 319 entries as stored, each put to another catalogue item or emptied in a draft; OK makes
// the draft the page's values (the title's "*", the next save), Cancel and Esc drop it. What an
// entry's bytes become is the engine's to say, as for every other control.
const ITEM_LIST_PAGE_ROWS = 16;
const itemList = { draft: null, row: 0 };

function itemListField() {
    return state.fieldsByName.get('itemList');
}

function flagHex(flag) {
    return Number(flag ?? 0).toString(16).toUpperCase().padStart(2, '0');
}

function itemListText(entry) {
    if (!entry.item && !entry.flag)
        return tr(ITEM_LIST_ENTRIES, '(empty)');
    if (entry.index != null)
        return entryText(itemListField()?.entries?.[entry.index] ?? String(entry.index));
    return fill(tr(ITEM_LIST_ENTRIES, 'Unknown: item %1 of the second bank'), [entry.item]);
}

function itemListRowText(row, entry) {
    return fill(tr(ITEM_LIST_ENTRIES, 'Entry %1: %2, flag %3'),
        [row + 1, itemListText(entry), flagHex(entry.flag)]);
}

function showItemListRow(tr_, row) {
    const entry = itemList.draft.itemList[row];
    const cells = tr_.cells;
    cells[1].textContent = itemListText(entry);
    cells[2].textContent = flagHex(entry.flag);
    tr_.setAttribute('aria-label', itemListRowText(row, entry));
}

function buildItemListRows() {
    const body = $('itemListRows');
    const rows = document.createDocumentFragment();
    itemList.draft.itemList.forEach((entry, row) => {
        const line = document.createElement('tr');
        line.id = `itemListRow-${row + 1}`;
        line.dataset.entry = String(row + 1);
        line.setAttribute('aria-selected', 'false');
        line.tabIndex = -1;
        for (const kind of ['number', 'item', 'flag']) {
            const cell = document.createElement('td');
            cell.setAttribute('role', 'gridcell');
            cell.className = `item-list-${kind}`;
            line.append(cell);
        }
        line.cells[0].textContent = String(row + 1);
        rows.append(line);
    });
    body.replaceChildren(rows);
    [...body.rows].forEach((line, row) => showItemListRow(line, row));
}

// The list of items shows what the selected entry holds; an entry the list cannot pick (item 0
// with a flag, an item the catalogue lacks) shows its own text, nothing of the list selected.
function selectItemListRow(row, focus) {
    const rows = $('itemListRows').rows;
    row = Math.max(0, Math.min(row, rows.length - 1));
    rows[itemList.row]?.setAttribute('aria-selected', 'false');
    if (rows[itemList.row])
        rows[itemList.row].tabIndex = -1;
    itemList.row = row;
    const line = rows[row];
    line.setAttribute('aria-selected', 'true');
    line.tabIndex = 0;
    if (focus)
        line.focus();
    line.scrollIntoView({ block: 'nearest' });
    const entry = itemList.draft.itemList[row];
    const empty = !entry.item && !entry.flag;
    showList($('itemListPicker'), empty ? 0 : entry.index > 0 ? entry.index : -1, itemListText(entry));
    $('itemListPickerEntry').textContent = fill(tr(ITEM_LIST, 'The item of entry %1'), [row + 1]);
}

function putItem(index) {
    const row = itemList.row;
    itemList.draft = state.engine.change(itemList.draft, 'itemList', row, { index });
    showItemListRow($('itemListRows').rows[row], row);
    selectItemListRow(row, false);
}

function itemListKey(event) {
    const moves = {
        ArrowDown: 1, ArrowUp: -1, PageDown: ITEM_LIST_PAGE_ROWS, PageUp: -ITEM_LIST_PAGE_ROWS,
    };
    let row = null;
    if (event.key in moves)
        row = itemList.row + moves[event.key];
    else if (event.key === 'Home')
        row = 0;
    else if (event.key === 'End')
        row = itemList.draft.itemList.length - 1;
    else if (event.key === 'Delete') {
        event.preventDefault();
        putItem(0);
        return;
    }
    if (row === null)
        return;
    event.preventDefault();
    selectItemListRow(row, true);
}

function showItemListCaptions() {
    $('itemListTitle').textContent = tr(ITEM_LIST, 'Item List');
    $('itemListTable').setAttribute('aria-label', tr(ITEM_LIST, 'Item list'));
    $('itemListNumber').textContent = tr(ITEM_LIST_ENTRIES, 'No.');
    $('itemListItem').textContent = tr(ITEM_LIST_ENTRIES, 'Item');
    $('itemListFlag').textContent = tr(ITEM_LIST_ENTRIES, 'Flag');
    $('itemListPickerLabel').textContent = tr(ITEM_LIST, '&Item:');
    $('itemListEmpty').textContent = tr(ITEM_LIST, 'Empty the entry');
    $('itemListOk').textContent = tr(PAGE, 'OK');
    $('itemListCancel').textContent = tr(WINDOW, 'Cancel');
    const picker = $('itemListPicker');
    picker.noneOption?.remove();
    picker.replaceChildren();
    for (const [index, entry] of (itemListField()?.entries || []).entries())
        picker.append(new Option(index === 0 ? tr(ITEM_LIST_ENTRIES, '(empty)') : entryText(entry),
            String(index)));
}

function openItemList() {
    if (!state.file || !itemListField())
        return;
    itemList.draft = clone(state.file.values);
    itemList.row = 0;
    showItemListCaptions();
    // An order of the Item Editor rewrites the whole list at the save: said before any edit.
    const order = Number(state.file.values.optItem ?? 0);
    const note = $('itemListNote');
    note.hidden = order === 0;
    if (order !== 0)
        note.textContent = fill(tr(ITEM_LIST, 'On saving, the Item Editor\'s choice "%1" rewrites ' +
            'the whole list, these entries included.'),
        [trText(state.fieldsByName.get('optItem')?.elementCaptions?.[order])]);
    buildItemListRows();
    const dialog = $('itemListDialog');
    dialog.returnValue = '';
    dialog.showModal();
    $('itemListScroller').scrollTop = 0;
    selectItemListRow(0, true);
}

function wireItemList() {
    $('itemListButton').addEventListener('click', openItemList);
    $('itemListRows').addEventListener('keydown', itemListKey);
    $('itemListRows').addEventListener('click', (event) => {
        const line = event.target.closest('tr[data-entry]');
        if (line)
            selectItemListRow(Number(line.dataset.entry) - 1, true);
    });
    $('itemListPicker').addEventListener('change', (event) => {
        const index = Number(event.target.value);
        if (index >= 0)
            putItem(index);
    });
    $('itemListEmpty').addEventListener('click', () => putItem(0));
    $('itemListDialog').addEventListener('close', () => {
        if ($('itemListDialog').returnValue === 'ok' && state.file && itemList.draft) {
            state.file.values = { ...state.file.values, itemList: itemList.draft.itemList };
            showTitle();
        }
        itemList.draft = null;
        $('itemListRows').replaceChildren();
        $('itemListButton').focus();
    });
}

// ---- The page's own words --------------------------------------------------------------------

function showCaptions() {
    document.documentElement.lang = words.code;
    $('loadButton').textContent = plain(tr(WINDOW, '&Load'));
    $('saveButton').textContent = plain(tr(WINDOW, '&Save'));
    $('revertButton').textContent = plain(tr(WINDOW, '&Revert'));
    $('compareButton').textContent = plain(tr(WINDOW, '&Compare With...'));
    $('itemListButton').textContent = plain(tr(WINDOW, '&Item List...'));
    $('languageLabel').textContent = plain(tr(WINDOW, '&Language'));
    $('fileInput').setAttribute('aria-label', tr(WINDOW, 'Open'));
    $('compareInput').setAttribute('aria-label', plain(tr(WINDOW, '&Compare With...')));
    $('dropZone').textContent = tr(PAGE, 'Drop a save state here to open it.');
    const menu = $('languageMenu');
    const remembered = rememberedLanguage();
    menu.replaceChildren();
    const system = document.createElement('option');
    system.value = '';
    system.textContent = tr(WINDOW, 'System language');
    menu.append(system);
    for (const l of LANGUAGES) {
        const option = document.createElement('option');
        option.value = l.code;
        option.textContent = l.name;
        option.lang = l.code;
        menu.append(option);
    }
    menu.value = remembered;
}

async function useLanguage(code) {
    words.catalogue = await loadCatalogue(code);
    words.code = code;
    showCaptions();
    buildTabs();
    if (state.file) {
        enableControls(true);
        showValues();
    } else {
        showTitle();
        showStatus(tr(PAGE, 'Drop a save state here, or press Load.'));
    }
}

// ---- Start -----------------------------------------------------------------------------------

function wireFileInputs() {
    $('fileInput').addEventListener('change', async (event) => {
        const file = event.target.files?.[0];
        event.target.value = '';
        await openFile(file);
    });
    $('compareInput').addEventListener('change', async (event) => {
        const file = event.target.files?.[0];
        event.target.value = '';
        await compareWith(file);
    });
    $('loadButton').addEventListener('click', pickAndOpen);
    $('saveButton').addEventListener('click', save);
    $('revertButton').addEventListener('click', revert);
    $('compareButton').addEventListener('click', () => $('compareInput').click());
    wireItemList();
    $('languageMenu').addEventListener('change', async (event) => {
        const code = event.target.value;
        try {
            if (code)
                localStorage.setItem(LANGUAGE_KEY, code);
            else
                localStorage.removeItem(LANGUAGE_KEY);
        } catch {
            // a browser that keeps nothing still switches for this visit
        }
        await useLanguage(code || systemLanguage());
        $('languageMenu').focus();
    });
    document.addEventListener('keydown', (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey || $('dialog').open ||
            $('itemListDialog').open)
            return;
        const key = event.key.toLowerCase();
        if (key === 'o') {
            event.preventDefault();
            pickAndOpen();
        } else if (key === 's' && state.file) {
            event.preventDefault();
            save();
        }
    });
}

// A file dropped anywhere on the page opens; where the browser hands over a handle, Save can
// write into the same file.
function wireDrop() {
    const zone = $('dropZone');
    let depth = 0;
    const hasFiles = (event) => [...(event.dataTransfer?.types || [])].includes('Files');
    document.addEventListener('dragenter', (event) => {
        if (!hasFiles(event))
            return;
        event.preventDefault();
        depth += 1;
        zone.hidden = false;
    });
    document.addEventListener('dragleave', () => {
        depth = Math.max(depth - 1, 0);
        if (depth === 0)
            zone.hidden = true;
    });
    document.addEventListener('dragover', (event) => {
        if (hasFiles(event))
            event.preventDefault();
    });
    document.addEventListener('drop', async (event) => {
        if (!hasFiles(event))
            return;
        event.preventDefault();
        depth = 0;
        zone.hidden = true;
        const item = [...event.dataTransfer.items].find((i) => i.kind === 'file');
        const handlePromise = item?.getAsFileSystemHandle?.();
        const file = event.dataTransfer.files[0];
        let handle = null;
        try {
            handle = (await handlePromise) ?? null;
        } catch {
            handle = null;
        }
        await openFile(file, handle?.kind === 'file' ? handle : null);
    });
}

// Installed as an app, a state double-clicked in the file manager arrives here.
function wireLaunchQueue() {
    if (!('launchQueue' in window))
        return;
    window.launchQueue.setConsumer(async (params) => {
        const handle = params.files?.[0];
        if (handle)
            await openFile(await handle.getFile(), handle);
    });
}

// The worker keeps the whole site of this version for visits offline; a new version's worker
// fills a cache of its own and takes over once no page of this one is open.
function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
        return;
    navigator.serviceWorker.register('sw.js').catch(() => {
        // Without it the page works as well; it only does not work offline.
    });
}

async function start() {
    wireFileInputs();
    wireDrop();
    registerServiceWorker();
    // The engine compiles while the page picks its language and reads its catalogue.
    const engineLoading = loadEngine(new URL('./', import.meta.url).href);
    engineLoading.catch(() => undefined);
    try {
        LANGUAGES = await (await fetch('lang/languages.json')).json();
    } catch {
        // English only
    }
    const remembered = rememberedLanguage();
    const code = LANGUAGES.some((l) => l.code === remembered) ? remembered : systemLanguage();
    try {
        const catalogue = await loadCatalogue(code).catch(() => null);
        words.catalogue = catalogue ?? {};
        words.code = catalogue ? code : 'en';
        state.engine = await engineLoading;
    } catch (error) {
        showStatus(fill(tr(PAGE, 'The editor could not start: %1'), [String(error?.message ?? error)]));
        $('window').setAttribute('aria-busy', 'false');
        return;
    }
    state.fields = state.engine.fields().map((f) => ({ ...f, kind: String(f.kind).toLowerCase(),
        group: String(f.group ?? 'general').toLowerCase(), elements: f.elements ?? 1 }));
    state.fieldsByName = new Map(state.fields.map((f) => [f.name, f]));
    showCaptions();
    buildTabs();
    showTitle();
    showStatus(tr(PAGE, 'Drop a save state here, or press Load.'));
    wireLaunchQueue();
    $('window').setAttribute('aria-busy', 'false');
    setTimeout(() => {
        buildSlotPanels();
        warmUpEngine();
    }, 0);
    $('tabs').addEventListener('keydown', tabStripKey);
    document.documentElement.dataset.ready = 'true';
    performance.mark('ardentide-ready'); // for scripts/bench-web
    window.dispatchEvent(new Event('ardentide-ready'));
}

start();
