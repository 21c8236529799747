// The status bar and the page's one modal dialog: a message, a problem, a question with its
// buttons, the choice of a state from an archive.

import { $ } from './dom.js';
import { DOCUMENT, PAGE, WINDOW, fill, tr } from './words.js';

export function showStatus(text) {
    $('status').textContent = text;
}

// A modal question or message: resolves to the value of the button pressed, null for Esc.
export function ask({ title, text, extra = null, buttons, defaultValue = null, kind = 'info' }) {
    const dialog = $('dialog');
    $('dialogTitle').textContent = title;
    $('dialogText').textContent = text || '';
    $('dialogText').hidden = !text;
    $('dialogExtra').replaceChildren(...(extra ? [extra] : []));
    dialog.dataset.kind = kind;
    dialog.dataset.question = String(Number(dialog.dataset.question || 0) + 1);
    const row = $('dialogButtons');
    row.replaceChildren();
    let focus = null;
    for (const b of buttons) {
        const button = document.createElement('button');
        button.value = b.value;
        button.textContent = b.caption;
        if (b.action)
            button.dataset.action = b.action;
        // A button that leaves the question asks nothing of the fields it holds.
        if (b.leaves)
            button.formNoValidate = true;
        row.append(button);
        if (b.value === defaultValue)
            focus = button;
    }
    dialog.returnValue = '';
    return new Promise((resolve) => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue || null), { once: true });
        dialog.showModal();
        // A list to pick from takes the focus; else the default button, as in the window.
        (extra?.querySelector('select') ?? focus)?.focus();
    });
}

export const okButton = () => [{ value: 'ok', caption: tr(PAGE, 'OK') }];

export function showProblem(title, text) {
    return ask({ title, text, buttons: okButton(), defaultValue: 'ok', kind: 'error' });
}

export function goOnAnyway(text, caption, action) {
    return ask({
        title: tr(DOCUMENT, 'Not a state of this game?'),
        text,
        buttons: [
            { value: 'go', caption, action },
            { value: 'cancel', caption: tr(WINDOW, 'Cancel') },
        ],
        defaultValue: 'cancel',
        kind: 'warning',
    }).then((answer) => answer === 'go');
}

// An archive of several states: the newest, saved last at its end, comes first.
export async function askWhichState(name, entries) {
    const list = document.createElement('select');
    list.id = 'whichState';
    list.size = Math.min(entries.length, 8);
    list.setAttribute('aria-labelledby', 'dialogText');
    for (const entry of [...entries].reverse()) {
        const option = document.createElement('option');
        option.value = option.textContent = entry;
        list.append(option);
    }
    list.selectedIndex = 0;
    list.addEventListener('dblclick', () => $('dialogButtons').querySelector('[value=ok]').click());
    const answer = await ask({
        title: tr(DOCUMENT, 'Which state?'),
        text: fill(tr(DOCUMENT, '%1 holds several save states. Open which one (the newest first)?'), [name]),
        extra: list,
        buttons: [
            { value: 'ok', caption: tr(PAGE, 'OK'), action: 'pick-state' },
            { value: 'cancel', caption: tr(WINDOW, 'Cancel') },
        ],
        defaultValue: 'ok',
    });
    return answer === 'ok' ? list.value : null;
}
