// Finding an item by part of its name in a list of the catalogue. A list's entries start with
// their number ("139-Excalibur"), so the browser's own type-ahead, which matches the start of an
// entry, never reaches a name. Opened by a click, or by typing while the list has the focus, an
// item list shows a filter box over its entries instead: what is typed narrows them to those
// whose label holds it, in any case, as the engine matches them (the window and the command line
// find items by the same search), and Enter picks the first. The list itself stays the control,
// with its data-control name: a pick changes it as a pick of its own entries does.

import { $ } from './dom.js';
import { state } from './state.js';
import { PAGE, fill, tr } from './words.js';

// Entries a page key moves by.
const PAGE_ROWS = 10;
// A touch that moved further than this was a scroll of the page, not a tap on the list.
const TAP_SLOP = 10;

let finder = null; // the one open: {list, popup, box, rows, matches, active}

// The label of entry index as the list shows it.
function entryLabel(list, index) {
    return [...list.options].find((o) => Number(o.value) === index)?.textContent ?? String(index);
}

function showActive(active) {
    const { rows, box } = finder;
    rows.children[finder.active]?.setAttribute('aria-selected', 'false');
    finder.active = Math.max(0, Math.min(active, finder.matches.length - 1));
    const row = rows.children[finder.active];
    if (!row) {
        box.removeAttribute('aria-activedescendant');
        return;
    }
    row.setAttribute('aria-selected', 'true');
    box.setAttribute('aria-activedescendant', row.id);
    row.scrollIntoView({ block: 'nearest' });
}

// The entries holding what is typed; with nothing typed, every entry, the list's own marked.
function narrow() {
    const { list, box, rows } = finder;
    const text = box.value.trim();
    finder.matches = state.engine.itemsContaining(text);
    const shown = document.createDocumentFragment();
    finder.matches.forEach((index, at) => {
        const row = document.createElement('div');
        row.setAttribute('role', 'option');
        row.id = `finder-entry-${at}`;
        row.className = 'finder-entry';
        row.dataset.index = String(index);
        row.setAttribute('aria-selected', 'false');
        row.textContent = entryLabel(list, index);
        shown.append(row);
    });
    if (!finder.matches.length) {
        const none = document.createElement('div');
        none.className = 'finder-none';
        none.textContent = fill(tr(PAGE, 'No item\'s name holds %1.'), [`"${text}"`]);
        shown.append(none);
    }
    rows.replaceChildren(shown);
    finder.active = -1;
    const own = text ? -1 : finder.matches.indexOf(Number(list.value));
    showActive(own >= 0 ? own : 0);
}

// Under the list, or above it where the screen has no room below; as wide as its longest entry,
// within the screen.
function placePopup() {
    const { list, popup } = finder;
    const at = list.getBoundingClientRect();
    const margin = 4;
    popup.style.minWidth = `${at.width}px`;
    const below = innerHeight - at.bottom - margin;
    const above = at.top - margin;
    const room = Math.max(below, above);
    popup.style.maxHeight = `${Math.min(room, innerHeight * 0.6)}px`;
    const height = popup.offsetHeight;
    popup.style.top = `${below >= height || below >= above ? at.bottom : at.top - height}px`;
    const width = popup.offsetWidth;
    popup.style.left = `${Math.max(margin, Math.min(at.left, innerWidth - width - margin))}px`;
}

export function closeFinder(focusList = true) {
    if (!finder)
        return;
    const { list, popup } = finder;
    finder = null;
    popup.remove();
    list.setAttribute('aria-expanded', 'false');
    if (focusList)
        list.focus();
}

function pick(index) {
    const list = finder.list;
    closeFinder();
    if (index === undefined || list.value === String(index))
        return;
    list.value = String(index);
    list.dispatchEvent(new Event('input', { bubbles: true }));
    list.dispatchEvent(new Event('change', { bubbles: true }));
}

function finderKey(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: PAGE_ROWS, PageUp: -PAGE_ROWS };
    if (event.key in moves) {
        event.preventDefault();
        showActive(finder.active + moves[event.key]);
    } else if (event.key === 'Enter') {
        // Enter picks the entry marked: the first that holds what is typed, unless moved.
        event.preventDefault();
        pick(finder.matches[finder.active]);
    } else if (event.key === 'Escape') {
        // Only the list closes, not the dialog it may stand in.
        event.preventDefault();
        event.stopPropagation();
        closeFinder();
    } else if (event.key === 'Tab') {
        closeFinder();
    }
}

export function openFinder(list, typed = '') {
    if (list.disabled)
        return;
    closeFinder(false);
    const popup = document.createElement('div');
    popup.className = 'finder';
    const box = document.createElement('input');
    box.type = 'search';
    box.className = 'finder-box';
    box.spellcheck = false;
    box.autocomplete = 'off';
    box.placeholder = tr(PAGE, 'Part of an item\'s name');
    box.setAttribute('aria-label', box.placeholder);
    box.setAttribute('role', 'combobox');
    box.setAttribute('aria-expanded', 'true');
    box.value = typed;
    const rows = document.createElement('div');
    rows.className = 'finder-entries';
    rows.id = 'finderEntries';
    rows.setAttribute('role', 'listbox');
    rows.setAttribute('aria-label', list.getAttribute('aria-label') ||
        (list.labels?.[0]?.textContent ?? ''));
    box.setAttribute('aria-controls', rows.id);
    popup.append(box, rows);
    // In a modal dialog only the dialog takes clicks: the list opens inside it.
    (list.closest('dialog') ?? document.body).append(popup);
    finder = { list, popup, box, rows, matches: [], active: -1 };
    list.setAttribute('aria-expanded', 'true');
    narrow();
    placePopup();
    box.addEventListener('input', () => {
        narrow();
        placePopup();
    });
    box.addEventListener('keydown', finderKey);
    // A click on an entry picks it; the box keeps the focus meanwhile.
    rows.addEventListener('mousedown', (event) => event.preventDefault());
    rows.addEventListener('click', (event) => {
        const row = event.target.closest('[data-index]');
        if (row)
            pick(Number(row.dataset.index));
    });
    popup.addEventListener('focusout', (event) => {
        if (finder?.popup === popup && !popup.contains(event.relatedTarget))
            closeFinder(false);
    });
    box.focus();
    box.setSelectionRange(box.value.length, box.value.length);
}

// A list of the catalogue opens the finder where it would open its own entries, and where the
// player starts typing into it. shown: the text the finder starts with when opened without
// typing (the item list dialog's filter box).
export function attachFinder(list, shown = () => '') {
    list.setAttribute('aria-haspopup', 'listbox');
    list.setAttribute('aria-expanded', 'false');
    list.addEventListener('mousedown', (event) => {
        if (event.button !== 0 || list.disabled)
            return;
        event.preventDefault();
        if (finder?.list === list) {
            closeFinder();
            return;
        }
        list.focus();
        openFinder(list, shown());
    });
    let touchedAt = null;
    list.addEventListener('touchstart', (event) => {
        const touch = event.touches[0];
        touchedAt = touch ? [touch.clientX, touch.clientY] : null;
    }, { passive: true });
    list.addEventListener('touchend', (event) => {
        const touch = event.changedTouches[0];
        if (!touchedAt || !touch || list.disabled ||
            Math.hypot(touch.clientX - touchedAt[0], touch.clientY - touchedAt[1]) > TAP_SLOP)
            return;
        event.preventDefault();
        openFinder(list, shown());
    });
    list.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.metaKey)
            return;
        const opens = event.key === 'F4' || (event.altKey && event.key === 'ArrowDown') ||
            (!event.altKey && event.key === ' ');
        if (!opens && (event.altKey || event.key.length !== 1))
            return;
        event.preventDefault();
        openFinder(list, opens ? shown() : event.key);
    });
}

// The finder follows its list as the page scrolls or the window changes its size (a phone's
// keyboard coming up scrolls the box into view).
export function wireFinder() {
    document.addEventListener('scroll', (event) => {
        if (finder && !finder.popup.contains(event.target))
            placePopup();
    }, true);
    window.addEventListener('resize', () => {
        if (finder)
            placePopup();
    });
}
