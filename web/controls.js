// One control of the table of fields, made for its place on a panel, with its label or frame, and
// what it does when the player edits it.

import { place } from './dom.js';
import { attachFinder } from './finder.js';
import { TREASURE_OFF, TREASURE_ON, controlName, state } from './state.js';
import { showTitle, showValues, valueOf } from './values.js';
import { entryText, trText } from './words.js';

export function makeLabel(parent, text, at, forId) {
    const label = document.createElement('label');
    label.className = 'caption';
    label.textContent = text;
    if (forId)
        label.htmlFor = forId;
    place(label, at);
    parent.append(label);
    return label;
}

// A list's entries are built once and copied into each of its lists: 35 lists hold the 320
// items of the catalogue.
export const builtEntries = new Map();
function entryOptions(field) {
    let entries = builtEntries.get(field.name);
    if (!entries) {
        entries = document.createDocumentFragment();
        for (const [index, entry] of (field.entries || []).entries())
            entries.append(new Option(entryText(entry), String(index)));
        builtEntries.set(field.name, entries);
    }
    return entries;
}

export function makeControl(field, element, at) {
    const name = controlName(field, element);
    const id = `c-${name.replace('.', '-')}`;
    let control;
    switch (field.kind) {
    case 'box': {
        control = document.createElement('input');
        control.type = 'text';
        control.spellcheck = false;
        control.autocomplete = 'off';
        if (field.maxLength > 0)
            control.maxLength = field.maxLength;
        control.addEventListener('input', () => boxEdited(field, element, control));
        break;
    }
    case 'list': {
        control = document.createElement('select');
        control.append(entryOptions(field).cloneNode(true));
        control.addEventListener('change', () => listPicked(field, element, control));
        if (field.items)
            attachFinder(control);
        break;
    }
    case 'toggle': {
        control = document.createElement('button');
        control.type = 'button';
        control.textContent = TREASURE_OFF;
        control.addEventListener('click', () => toggled(field, control));
        break;
    }
    case 'options': {
        control = document.createElement('input');
        control.type = 'radio';
        control.name = field.name;
        control.value = String(element);
        control.addEventListener('change', () => optionPicked(field, element));
        break;
    }
    case 'checks': {
        control = document.createElement('input');
        control.type = 'checkbox';
        control.addEventListener('change', () => checkToggled(field, element, control));
        break;
    }
    default:
        return null;
    }
    control.id = id;
    control.dataset.control = name;
    control.className = `control ${field.kind}`;
    state.controls.set(name, control);
    if (field.kind === 'options' || field.kind === 'checks') {
        // The caption is the button's own, beside it; the two make one clickable row.
        const row = document.createElement('label');
        row.className = `choice ${field.kind}`;
        row.htmlFor = id;
        const caption = document.createElement('span');
        caption.className = 'choice-caption';
        caption.textContent = trText(field.elementCaptions?.[element]);
        row.append(control, caption);
        place(row, at);
        return row;
    }
    place(control, at);
    return control;
}

// A frame of the window: a group named by its caption, which stands on its top border.
export function makeFrame(parent, id, caption, box) {
    const frame = document.createElement('div');
    frame.className = 'frame';
    frame.setAttribute('role', 'group');
    const title = document.createElement('span');
    title.className = 'frame-caption';
    title.id = `${id}-caption`;
    title.textContent = caption;
    frame.setAttribute('aria-labelledby', title.id);
    frame.append(title);
    place(frame, box);
    parent.append(frame);
    return frame;
}

// ---- Edits -----------------------------------------------------------------------------------

// Every edit goes through the engine, which does what the window does with it: a box keeps its
// range as it changes, a character picked shows its portrait and stored name.
function changed(field, element, value) {
    state.file.values = state.engine.change(state.file.values, field.name, element, value);
}

function boxEdited(field, element, control) {
    let text = control.value;
    if (field.nameLetters) {
        // A name takes only the letters the game shows; anything else is refused as typed.
        const kept = text.replace(/[^A-Za-z]/g, '');
        if (kept !== text) {
            const caret = control.selectionStart - (text.length - kept.length);
            control.value = kept;
            control.setSelectionRange(Math.max(caret, 0), Math.max(caret, 0));
            text = kept;
        }
    }
    changed(field, element, text);
    const shown = valueOf(state.file.values, field, element) ?? '';
    if (shown !== control.value)
        control.value = shown;
    showTitle();
}

function listPicked(field, element, control) {
    changed(field, element, Number(control.value));
    // A character picked changes the portrait and the name box of its slot too.
    showValues();
}

function toggled(field, control) {
    const value = control.textContent === TREASURE_OFF ? TREASURE_ON : TREASURE_OFF;
    changed(field, 0, value);
    const shown = state.file.values[field.name] ?? value;
    control.textContent = shown;
    control.setAttribute('aria-pressed', String(shown === TREASURE_ON));
    showTitle();
}

function optionPicked(field, element) {
    changed(field, 0, element);
    showTitle();
}

function checkToggled(field, element, control) {
    changed(field, element, control.checked ? 1 : 0);
    showTitle();
}
