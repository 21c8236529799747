// The item list's dialog: the 319 entries of the list as stored, edited in a draft.

import { $ } from './dom.js';
import { attachFinder } from './finder.js';
import { clone, state } from './state.js';
import { showList, showTitle } from './values.js';
import {
    ITEM_LIST, ITEM_LIST_ENTRIES, PAGE, WINDOW, entryText, fill, tr, trText,
} from './words.js';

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
    $('itemListFilterLabel').textContent = tr(PAGE, 'Find:');
    $('itemListFilter').placeholder = tr(PAGE, 'Part of an item\'s name');
    $('itemListOk').textContent = tr(PAGE, 'OK');
    $('itemListCancel').textContent = tr(WINDOW, 'Cancel');
    const picker = $('itemListPicker');
    picker.noneOption?.remove();
    picker.replaceChildren();
    for (const [index, entry] of (itemListField()?.entries || []).entries())
        picker.append(new Option(index === 0 ? tr(ITEM_LIST_ENTRIES, '(empty)') : entryText(entry),
            String(index)));
}

// The filter box narrows the list of items to those whose label holds what is typed (the engine's
// search, as every item list has it); Enter puts the first of them into the selected entry.
function filterItems() {
    const text = $('itemListFilter').value.trim();
    const matches = new Set(text ? state.engine.itemsContaining(text) : []);
    for (const option of $('itemListPicker').options) {
        const index = Number(option.value);
        if (index >= 0)
            option.hidden = text !== '' && !matches.has(index);
    }
    return text ? [...matches] : [];
}

function filterKey(event) {
    if (event.key !== 'Enter')
        return;
    // Enter in the dialog's form would close it as OK does.
    event.preventDefault();
    const first = filterItems()[0];
    if (first !== undefined)
        putItem(first);
}

function openItemList() {
    if (!state.file || !itemListField())
        return;
    itemList.draft = clone(state.file.values);
    itemList.row = 0;
    showItemListCaptions();
    $('itemListFilter').value = '';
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

export function wireItemList() {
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
    // Opened, the list of items starts from what the filter box holds.
    attachFinder($('itemListPicker'), () => $('itemListFilter').value);
    $('itemListFilter').addEventListener('input', filterItems);
    $('itemListFilter').addEventListener('keydown', filterKey);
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
