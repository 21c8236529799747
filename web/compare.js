// Compare With: the open state beside another file, control by control, in a dialog.

import { ask, askWhichState, showProblem } from './dialogs.js';
import { state } from './state.js';
import { COMPARE, PAGE, WINDOW, controlCaption, fill, tr, word } from './words.js';

export async function compareWith(file) {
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
