// The editor's engine in the browser (and under node): the same C++ engine as the desktop
// programs, compiled to WebAssembly (ardentide-engine.js and .wasm beside this file). Every value,
// every byte written and every report comes from it; this module only carries them across.

import createArdentideEngine from './ardentide-engine.js';

/**
 * A sentence of the engine, in English as written, with `%1`, `%2` where its values go. The page
 * words it from the catalogues: look `text` up under `context`, then put each value in its place
 * (a value that is itself a Report is worded the same way first).
 * @typedef {object} Report
 * @property {string} text    English, with %1, %2 ...
 * @property {string} context the catalogue context ("io" for the engine's reports)
 * @property {Array<string|Report>} values %1 is values[0]
 */

/**
 * A catalogue text: `text` looked up under `context`.
 * @typedef {object} CatalogueText
 * @property {string} context
 * @property {string} text
 */

/**
 * One row of the table of fields: one control of the window.
 * @typedef {object} Field
 * @property {string} name  the control's name, as `ardentide-cli` and `data-control` name it
 * @property {'box'|'list'|'toggle'|'options'|'checks'} kind
 * @property {'general'|'enemy'|'slot'} group  an enemy's or a party slot's field has one element
 *           per enemy or slot
 * @property {number} elements   1 for a single control (and for `optItem`, one control of
 *           `elements` option buttons), else the array's size
 * @property {string} codec      how its bytes become the value ("Int32", "Name", ...)
 * @property {number} maxLength  boxes: most characters accepted (0 for others)
 * @property {boolean} nameLetters boxes that take only the letters A-Z and a-z
 * @property {CatalogueText|null} caption the label beside it on its panel
 * @property {'none'|'left'|'right'|'hours'|'minutes'} side which of two boxes of one caption
 * @property {CatalogueText[]} elementCaptions check boxes and option buttons: one caption each
 * @property {string[]} entries  lists: their entries in order (labels the same in every language)
 * @property {{caption: string|null, meaning: string|null, range: string|null, where: CatalogueText|null}} help
 *           the help page's words: caption and meaning (HTML, English), the range table's
 *           caption, and `--help`'s place in the window (context "Words")
 */

/**
 * What `open` gives: the values as `ardentide-cli show --json` prints them for the file.
 * @typedef {object} Opened
 * @property {true} ok
 * @property {string} description  the file's layers, for people ("RetroArch rzip ... / ...")
 * @property {string} entry        the state of an archive that was opened ('' for a plain file)
 * @property {string[]} entries    an archive's states ([] for a plain file)
 * @property {object} values       keyed by control name; arrays for control arrays; list
 *           values are entry indices (-1 for none), `cmdTres` "ON"/"OFF", `optItem` the option,
 *           `chkSkills` 0/1, `imgSlot` the portraits (shown, not written)
 * @property {Report|null} warning    the file is no state the editor recognises: it was read
 *           as a ZSNES state; `save` writes into it only with `{force: true}`
 * @property {Report|null} otherGame  the file may be another game's state (ask before saving)
 */

/**
 * @typedef {object} Failed
 * @property {false} ok
 * @property {Report} error
 * @property {string[]} entries  an archive of several states with none (or an unknown one)
 *           picked: its states; open again with one of them as `entry`
 */

/**
 * A typed text that the save did not store as typed.
 * @typedef {Report & {control: string, element: number}} Note
 *   `values[0]` is the control's label as the command line names it ("txtLevel.2"); the page
 *   may put its caption there instead.
 */

/**
 * @typedef {object} Saved
 * @property {true} ok
 * @property {Uint8Array} bytes  the whole file as written, for a download (its own copy)
 * @property {boolean} nothingToSave the file already held every value: bytes are the file as
 *           opened (or the `current` given)
 * @property {object} values     the values the file now holds (the page shows these)
 * @property {Note[]} notes      texts not stored as typed
 */

/**
 * One control whose value differs between the opened file and another, as `ardentide-cli diff
 * --json` lists it.
 * @typedef {object} Difference
 * @property {string} control "txtMoney", "txtLevel"
 * @property {number} [index] the element of a control array (absent for a single control)
 * @property {string} a       what the opened file shows (a list: its entry's label)
 * @property {string} b       what the other file shows
 */

/**
 * The engine with one file open at a time. Every method is synchronous.
 */
export class Engine {
    /** @param {object} module the compiled engine */
    constructor(module) {
        this.module = module;
        this.fieldTable = null;
    }

    /**
     * The table of fields, one row per control, in the table's order (`show --json`'s order).
     * @returns {Field[]}
     */
    fields() {
        if (this.fieldTable === null)
            this.fieldTable = JSON.parse(this.module.fieldsJson());
        return this.fieldTable;
    }

    /**
     * Opens a file: peels it through its layers down to the game's memory and reads every value.
     * The file stays open for `notes`, `change`, `save` and `compare`; a failed open keeps the
     * file opened before.
     * @param {Uint8Array} bytes the file's content
     * @param {string} fileName  its name, as the reports name it (and as the layers need it)
     * @param {string} [entry]   the state to open in a `.bsz` archive of several
     * @returns {Opened|Failed}
     */
    open(bytes, fileName, entry = '') {
        return JSON.parse(this.module.open(bytes, fileName, entry));
    }

    /**
     * What one control does to the others when the player changes it (a character picked shows
     * its portrait and stored name; a box keeps its range), as the window does it.
     * @param {object} values the values shown now
     * @param {string} name   the control
     * @param {number} element its element (0 for a single control)
     * @param {string|number} value the box's text, the list's index, "ON"/"OFF", the option, 0/1
     * @returns {object} the values after the change
     */
    change(values, name, element, value) {
        return JSON.parse(this.module.change(JSON.stringify(values), name, element,
                                             JSON.stringify(value)));
    }

    /**
     * The notes a save of these values would give: texts that would not be stored as typed.
     * Writes nothing.
     * @param {object} values
     * @returns {Note[]}
     */
    notes(values) {
        return JSON.parse(this.module.notes(JSON.stringify(values)));
    }

    /**
     * Writes the values that differ from the file as opened (or as last written) into it, and the
     * General panel's orders, exactly as `ardentide-cli set` of the same changes does. Nothing of
     * the engine changes yet: once the bytes are in the file (written in place, or handed to the
     * browser's download), `written()` makes them the file's content. Until then the next save
     * writes the same edits again, so a write that fails loses nothing.
     * @param {object} values
     * @param {{force?: boolean, current?: Uint8Array}} [options] force: write into a file no
     *        layer recognises; current: what the file holds now, to save into instead of the
     *        file as opened (the player chose to save over a change on disk)
     * @returns {Saved|{ok: false, error: Report}}
     */
    save(values, options = {}) {
        const result = JSON.parse(this.module.save(JSON.stringify(values), !!options.force,
                                                   options.current ?? null));
        if (result.ok)
            result.bytes = this.module.savedBytes().slice();
        return result;
    }

    /**
     * The bytes of the last `save` reached the file: they stand as the opened file from now on
     * (for the next save, its "Nothing to save", and `compare`).
     */
    written() {
        const result = JSON.parse(this.module.written());
        if (!result.ok)
            throw new Error(result.bug);
    }

    /**
     * Compares the opened file (as it is now: as opened or as last written) with another, as
     * `ardentide-cli diff --json` does: `{controls, otherBytes}` are its object.
     * @param {Uint8Array} bytes the other file
     * @param {string} fileName
     * @param {string} [entry]
     * @returns {{ok: true, controls: Difference[], otherBytes: number}|Failed}
     */
    compare(bytes, fileName, entry = '') {
        return JSON.parse(this.module.compare(bytes, fileName, entry));
    }
}

/**
 * Loads the compiled engine.
 * @param {string|URL} [baseUrl] the folder holding ardentide-engine.wasm (this module's own
 *        folder when not given)
 * @returns {Promise<Engine>}
 */
export async function loadEngine(baseUrl = new URL('./', import.meta.url)) {
    const base = new URL(baseUrl, import.meta.url);
    const options = {locateFile: (file) => new URL(file, base).href};
    if (base.protocol === 'file:') {
        // Under node: no fetch of a file URL, the binary is read here.
        const {readFile} = await import('node:fs/promises');
        options.wasmBinary = await readFile(new URL('ardentide-engine.wasm', base));
    }
    return new Engine(await createArdentideEngine(options));
}
