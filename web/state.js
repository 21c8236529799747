// The page's one state, shared by its modules: the engine, its table of fields, the controls built
// from it and the file open. Each module reads and changes it in place.

export const SLOT_COUNT = 5;

export const TREASURE_OFF = 'OFF', TREASURE_ON = 'ON';

export const state = {
    engine: null,
    fields: [],
    fieldsByName: new Map(),
    controls: new Map(), // "txtHPL.2" -> element
    // {name, bytes, entry, handle, values, shownAtLoad}; a running game's also {live: {info,
    // host, port, device, requests}, title}
    file: null,
    tab: 0,
};

export function clone(value) {
    return JSON.parse(JSON.stringify(value));
}

export function controlName(field, element) {
    return field.elements > 1 ? `${field.name}.${element}` : field.name;
}
