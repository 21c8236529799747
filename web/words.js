// The page's words in the player's language: the catalogue of the language picked, the texts
// looked up in it without their access keys, the engine's reports worded, the controls named.

import { state } from './state.js';

export const WINDOW = 'ardentide::ui::EditorWindow';
export const GENERAL = 'ardentide::ui::GeneralPanel';
const CHARACTER = 'ardentide::ui::CharacterPanel';
const CAPTIONS = 'ardentide::ui::ControlCaption';
export const COMPARE = 'ardentide::ui::CompareDialog';
export const ITEM_LIST = 'ardentide::ui::ItemListDialog';
export const ITEM_LIST_ENTRIES = 'ardentide::ui::ItemListModel';
export const PAGE = 'ardentide::web::Page';
export const DOCUMENT = 'QObject';

export const words = {
    code: 'en',
    catalogue: {}, // context -> source -> translation
};

// The catalogues mark the window's access keys ("&Level:", Japanese "レベル(&L):"); the page
// has none of its own, so it shows the captions without them ("&&" stands for "&").
function withoutMnemonic(text) {
    return text.replace(/[(\uFF08]&[^&][)\uFF09]/g, '').replace(/&(.)/g, '$1');
}

export function tr(context, text) {
    const translated = words.catalogue[context]?.[text];
    return withoutMnemonic(translated || text);
}

export function trText(caption) {
    if (caption == null)
        return '';
    if (typeof caption === 'string')
        return caption;
    return tr(caption.context, caption.text);
}

// Fills %1, %2, ... in one pass, so that a value holding "%1" is never read as a placeholder.
export function fill(text, values) {
    return text.replace(/%(\d+)/g, (whole, n) => {
        const value = values[Number(n) - 1];
        return value === undefined ? whole : String(value);
    });
}

// A report of the engine, in the player's language; a value that is a report is worded too.
export function word(report) {
    if (report == null)
        return '';
    if (typeof report === 'string')
        return report;
    const values = (report.values || []).map((v) => (typeof v === 'string' ? v : word(v)));
    return fill(tr(report.context, report.text), values);
}

export function withoutColon(caption) {
    return caption.trim().replace(/\s*[:\uFF1A]$/, '').trim();
}

export function withSide(caption, side) {
    switch (side) {
    case 'left':
        return fill(tr(CAPTIONS, '%1 (left)'), [caption]);
    case 'right':
        return fill(tr(CAPTIONS, '%1 (right)'), [caption]);
    case 'hours':
        return fill(tr(CAPTIONS, '%1 (hours)'), [caption]);
    case 'minutes':
        return fill(tr(CAPTIONS, '%1 (minutes)'), [caption]);
    default:
        return caption;
    }
}

export function sideOf(field) {
    return String(field.side ?? 'none').toLowerCase();
}

// How the window names a control to the player: "Money", "Chr#1 HP (right)", "Enemy #2 HP (left)".
export function controlCaption(name, element) {
    const field = state.fieldsByName.get(name);
    if (!field)
        return name;
    const index = Math.max(element ?? 0, 0);
    if (field.kind === 'checks' && field.elementCaptions?.[index])
        return trText(field.elementCaptions[index]);
    let text = trText(field.caption);
    if (field.group !== 'slot') {
        if (text.includes('%1'))
            text = fill(text, [index + 1]);
        return withSide(withoutColon(text), sideOf(field));
    }
    return fill(tr(CAPTIONS, '%1 %2'),
        [fill(tr(WINDOW, 'Chr#%1'), [index + 1]), withSide(withoutColon(text), sideOf(field))]);
}

export function entryText(entry) {
    return typeof entry === 'string' ? entry : trText(entry);
}
