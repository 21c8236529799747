// The file's values shown in the controls, the window's title, and the switch that lets the form
// take edits once a file is open.

import { $ } from './dom.js';
import { buildSlotPanels } from './panels.js';
import { SLOT_COUNT, TREASURE_OFF, TREASURE_ON, controlName, state } from './state.js';
import { WINDOW, tr } from './words.js';

export function valueOf(values, field, element) {
    const v = values[field.name];
    if (field.kind === 'options' || field.elements === 1)
        return v;
    return Array.isArray(v) ? v[element] : undefined;
}

export function showList(control, index, unknownText) {
    // A list without an entry for the value shows an option of its own, kept out of the list.
    let none = control.noneOption;
    const entries = control.options.length - (none?.parentNode ? 1 : 0);
    if (index < 0 || index >= entries) {
        if (!none) {
            none = control.noneOption = new Option('', '-1');
            none.hidden = true;
        }
        if (!none.parentNode)
            control.prepend(none);
        none.textContent = unknownText || '';
        control.value = '-1';
    } else {
        none?.remove();
        control.value = String(index);
    }
}

function showPortrait(slot, portrait) {
    const picture = state.controls.get(`imgSlot.${slot}`);
    if (picture && portrait)
        picture.src = `portraits/${portrait}.bmp`;
}

export function showValues() {
    buildSlotPanels();
    const values = state.file.values;
    for (const field of state.fields) {
        for (let e = 0; e < field.elements; ++e) {
            const control = state.controls.get(controlName(field, e));
            if (!control)
                continue;
            const value = valueOf(values, field, e);
            switch (field.kind) {
            case 'box':
                control.value = value ?? '';
                break;
            case 'list':
                // A character list without an entry shows "Unknown", as the window does.
                showList(control, Number(value ?? -1),
                    String(field.codec).toLowerCase() === 'character' ? 'Unknown' : '');
                break;
            case 'toggle':
                control.textContent = value ?? TREASURE_OFF;
                control.setAttribute('aria-pressed', String(value === TREASURE_ON));
                break;
            case 'options':
                control.checked = Number(value) === e;
                break;
            case 'checks':
                control.checked = Boolean(Number(value));
                break;
            }
        }
    }
    for (let slot = 0; slot < SLOT_COUNT; ++slot)
        showPortrait(slot, values.imgSlot?.[slot] ?? 'imgDefault');
    showTitle();
}

// The window's title: the file's name, "*" while it has edits not saved, and the program.
export function showTitle() {
    const caption = tr(WINDOW, 'Ardentide Save State Editor v1.1');
    let title = caption;
    if (state.file) {
        const edited = JSON.stringify(state.file.values) !== JSON.stringify(state.file.shownAtLoad);
        title = `${state.file.title ?? state.file.name}${edited ? '*' : ''} - ${caption}`;
    }
    if (document.title !== title) {
        document.title = title;
        $('caption').textContent = title;
    }
}

// Until a file is open the form takes no edit: one switch for every control of the tabs.
export function enableControls(enabled) {
    $('pane').disabled = !enabled;
    for (const id of ['saveButton', 'revertButton', 'compareButton', 'itemListButton'])
        $(id).disabled = !enabled;
}
