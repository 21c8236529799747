// The web page of the editor: the window's six tabs, built from the engine's table of fields, and
// File's Load, Save, Revert and Compare With. The engine (WebAssembly) reads and writes the state;
// this file only shows its values, takes the player's edits and words what the engine reports in
// the player's language. Nothing is sent anywhere: a file is read from the picker or a drop and
// written back by a download, or in place where the browser lets a page write a file it opened.

import { loadEngine } from './engine.js';
import { compareWith } from './compare.js';
import { showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { openFile, pickAndOpen, revert, warmUpEngine } from './open.js';
import { buildSlotPanels, buildTabs, tabStripKey } from './panels.js';
import { save } from './save.js';
import { clone, state } from './state.js';
import { enableControls, showList, showTitle, showValues } from './values.js';
import {
    ITEM_LIST, ITEM_LIST_ENTRIES, PAGE, WINDOW, entryText, fill, plain, tr, trText, words,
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
