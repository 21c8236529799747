// Open Folder (where the browser lets a page read a folder the player picks): the states of the
// game in it and below it, found by the engine as `ardentide-cli list` finds them, newest first;
// the one picked opens. Elsewhere the button stays hidden.

import { ask } from './dialogs.js';
import { $ } from './dom.js';
import { openBytes } from './open.js';
import { state } from './state.js';
import { fill, tr } from './words.js';

const PANE = 'ardentide::ui::FindStatesPane';
// As a folder named to ardentide-cli list: four levels below it.
const DEPTH = 4;
// The formats' marks are at the start of a file: this much tells whether to read it whole.
const START = 4096;

export function offersOpenFolder() {
    return typeof window.showDirectoryPicker === 'function';
}

export function wireOpenFolder() {
    const button = $('openFolderButton');
    button.hidden = !offersOpenFolder();
    button.addEventListener('click', openFolder);
}

async function walk(folder, path, depth, found, progress) {
    for await (const [name, handle] of folder.entries()) {
        const inner = `${path}/${name}`;
        if (handle.kind === 'directory') {
            if (depth < DEPTH)
                await walk(handle, inner, depth + 1, found, progress);
            continue;
        }
        progress.files += 1;
        const file = await handle.getFile();
        if (file.size > state.engine.largestStateFile())
            continue;
        const start = new Uint8Array(await file.slice(0, START).arrayBuffer());
        if (!state.engine.startsLikeAState(start))
            continue;
        const bytes = new Uint8Array(await file.arrayBuffer());
        for (const found1 of state.engine.statesIn(bytes, inner, Math.floor(file.lastModified / 1000)))
            found.push({ ...found1, name, handle, bytes });
    }
}

export async function openFolder() {
    let folder;
    try {
        folder = await window.showDirectoryPicker({ mode: 'read' });
    } catch {
        return; // the player cancelled
    }
    const found = [];
    const progress = { files: 0 };
    $('status').textContent = fill(tr(PANE, 'Searching: %1 files looked at, %2 states found...'),
        [0, 0]);
    await walk(folder, folder.name, 0, found, progress);
    found.sort((a, b) => b.modified - a.modified || a.path.localeCompare(b.path));
    $('status').textContent = '';
    const picked = await showFound(found, folder.name);
    if (picked != null) {
        const chosen = found[Number(picked)];
        await openBytes(chosen.bytes, chosen.name, chosen.handle, chosen.entry ?? '');
    }
}

function showFound(found, folderName) {
    const extra = document.createElement('div');
    extra.className = 'compare';
    if (found.length) {
        const table = document.createElement('table');
        table.className = 'compare-table';
        table.id = 'foundStates';
        const head = table.createTHead().insertRow();
        for (const h of ['Saved', 'Play Time', 'Party', 'File', 'Format']) {
            const th = document.createElement('th');
            th.scope = 'col';
            th.textContent = tr(PANE, h);
            head.append(th);
        }
        const body = table.createTBody();
        found.forEach((s, index) => {
            const row = body.insertRow();
            row.tabIndex = 0;
            row.dataset.index = String(index);
            row.insertCell().textContent = new Date(s.modified * 1000).toLocaleString();
            row.insertCell().textContent = s.playTime;
            row.insertCell().textContent = s.party.filter((m) => m.character)
                .map((m) => `${m.character} ${m.level}`).join(', ');
            row.insertCell().textContent = s.entry ? fill(tr(PANE, '%1 [%2]'), [s.path, s.entry])
                : s.path;
            row.insertCell().textContent = s.format;
            // A double-click or Enter opens it, as in the window.
            const choose = () => {
                $('dialog').close(String(index));
            };
            row.addEventListener('dblclick', choose);
            row.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') {
                    event.preventDefault();
                    choose();
                }
            });
        });
        const scroller = document.createElement('div');
        scroller.className = 'table-scroller';
        scroller.setAttribute('role', 'region');
        scroller.setAttribute('aria-labelledby', 'dialogText');
        scroller.append(table);
        extra.append(scroller);
    }
    const text = found.length
        ? fill(tr(PANE, 'States found: %1, newest first. Double-click one or press Enter to open it.'),
            [found.length])
        : `${tr('Words', 'No save state of Ardentide found in these folders:')} ${folderName}`;
    const result = ask({
        title: tr('ardentide::ui::FindStatesDialog', 'Find Save States'),
        text,
        extra,
        buttons: [{ value: 'close', caption: tr('ardentide::web::Page', 'Close') }],
        defaultValue: 'close',
    });
    extra.querySelector('tbody tr')?.focus();
    return result.then((value) => (value === 'close' ? null : value));
}
