// The web page of the editor: the window's six tabs, built from the engine's table of fields, and
// File's Load, Save, Revert and Compare With, and Connect to a running game. The engine
// (WebAssembly) reads and writes the state; the page only shows its values, takes the player's
// edits and words what the engine reports in the player's language. Nothing is sent anywhere: a
// file is read from the picker or a drop and written back by a download, or in place where the
// browser lets a page write a file it opened; a running game is reached only through the player's
// own usb2snes server, on this computer.
// This module starts the page and wires the toolbar, the keys and the drops to the modules that
// hold each part: opening, saving, the panels, the dialogs, the languages, the item list.

import { loadEngine } from './engine.js';
import { compareWith } from './compare.js';
import { followToggled } from './follow.js';
import { connect, reloadGame } from './connect.js';
import { showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { wireFinder } from './finder.js';
import { wireItemList } from './item-list.js';
import {
    LANGUAGES, loadCatalogue, rememberedLanguage, setLanguages, showCaptions, systemLanguage,
    wireLanguageMenu,
} from './languages.js';
import { openFile, pickAndOpen, revert, warmUpEngine } from './open.js';
import { wireOpenFolder } from './open-folder.js';
import { buildSlotPanels, buildTabs, tabStripKey, wireLayout } from './panels.js';
import { save } from './save.js';
import { state } from './state.js';
import { showTitle } from './values.js';
import { PAGE, fill, tr, words } from './words.js';

function wireFileInputs() {
    $('fileInput').addEventListener('change', async (event) => {
        const file = event.target.files?.[0];
        event.target.value = '';
        await openFile(file);
    });
    $('compareInput').addEventListener('change', async (event) => {
        const file = event.target.files?.[0];
        event.target.value = '';
        await compareWith(file);
    });
    $('loadButton').addEventListener('click', pickAndOpen);
    $('saveButton').addEventListener('click', save);
    $('connectButton').addEventListener('click', connect);
    $('followToggle').addEventListener('change', followToggled);
    wireOpenFolder();
    // A game's Revert reads its memory anew; a file's opens its bytes again.
    $('revertButton').addEventListener('click', () => (state.file?.live ? reloadGame() : revert()));
    $('compareButton').addEventListener('click', () => $('compareInput').click());
    wireItemList();
    wireFinder();
    wireLanguageMenu();
    document.addEventListener('keydown', (event) => {
        if (!(event.ctrlKey || event.metaKey) || event.altKey || $('dialog').open ||
            $('itemListDialog').open)
            return;
        const key = event.key.toLowerCase();
        if (key === 'o') {
            event.preventDefault();
            pickAndOpen();
        } else if (key === 's' && state.file) {
            event.preventDefault();
            save();
        }
    });
}

// A file dropped anywhere on the page opens; where the browser hands over a handle, Save can
// write into the same file.
function wireDrop() {
    const zone = $('dropZone');
    let depth = 0;
    const hasFiles = (event) => [...(event.dataTransfer?.types || [])].includes('Files');
    document.addEventListener('dragenter', (event) => {
        if (!hasFiles(event))
            return;
        event.preventDefault();
        depth += 1;
        zone.hidden = false;
    });
    document.addEventListener('dragleave', () => {
        depth = Math.max(depth - 1, 0);
        if (depth === 0)
            zone.hidden = true;
    });
    document.addEventListener('dragover', (event) => {
        if (hasFiles(event))
            event.preventDefault();
    });
    document.addEventListener('drop', async (event) => {
        if (!hasFiles(event))
            return;
        event.preventDefault();
        depth = 0;
        zone.hidden = true;
        const item = [...event.dataTransfer.items].find((i) => i.kind === 'file');
        const handlePromise = item?.getAsFileSystemHandle?.();
        const file = event.dataTransfer.files[0];
        let handle = null;
        try {
            handle = (await handlePromise) ?? null;
        } catch {
            handle = null;
        }
        await openFile(file, handle?.kind === 'file' ? handle : null);
    });
}

// Installed as an app, a state double-clicked in the file manager arrives here.
function wireLaunchQueue() {
    if (!('launchQueue' in window))
        return;
    window.launchQueue.setConsumer(async (params) => {
        const handle = params.files?.[0];
        if (handle)
            await openFile(await handle.getFile(), handle);
    });
}

// The worker keeps the whole site of this version for visits offline; a new version's worker
// fills a cache of its own and takes over once no page of this one is open.
function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
        return;
    navigator.serviceWorker.register('sw.js').catch(() => {
        // Without it the page works as well; it only does not work offline.
    });
}

async function start() {
    wireFileInputs();
    wireDrop();
    registerServiceWorker();
    // The engine compiles while the page picks its language and reads its catalogue.
    const engineLoading = loadEngine(new URL('./', import.meta.url).href);
    engineLoading.catch(() => undefined);
    try {
        setLanguages(await (await fetch('lang/languages.json')).json());
    } catch {
        // English only
    }
    const remembered = rememberedLanguage();
    const code = LANGUAGES.some((l) => l.code === remembered) ? remembered : systemLanguage();
    try {
        const catalogue = await loadCatalogue(code).catch(() => null);
        words.catalogue = catalogue ?? {};
        words.code = catalogue ? code : 'en';
        state.engine = await engineLoading;
    } catch (error) {
        showStatus(fill(tr(PAGE, 'The editor could not start: %1'), [String(error?.message ?? error)]));
        $('window').setAttribute('aria-busy', 'false');
        return;
    }
    state.fields = state.engine.fields().map((f) => ({ ...f, kind: String(f.kind).toLowerCase(),
        group: String(f.group ?? 'general').toLowerCase(), elements: f.elements ?? 1 }));
    state.fieldsByName = new Map(state.fields.map((f) => [f.name, f]));
    showCaptions();
    buildTabs();
    showTitle();
    showStatus(tr(PAGE, 'Drop a save state here, or press Load.'));
    wireLaunchQueue();
    $('window').setAttribute('aria-busy', 'false');
    setTimeout(() => {
        buildSlotPanels();
        warmUpEngine();
    }, 0);
    $('tabs').addEventListener('keydown', tabStripKey);
    wireLayout();
    document.documentElement.dataset.ready = 'true';
    performance.mark('ardentide-ready'); // for scripts/bench-web
    window.dispatchEvent(new Event('ardentide-ready'));
}

start();
