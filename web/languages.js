// The languages of the page: the list of the catalogues, the one the player picked (remembered) or
// the browser's, the catalogue read for it, and the toolbar's captions and tabs shown anew in it.

import { showStatus } from './dialogs.js';
import { $ } from './dom.js';
import { buildTabs } from './panels.js';
import { state } from './state.js';
import { enableControls, showTitle, showValues } from './values.js';
import { PAGE, WINDOW, tr, words } from './words.js';

// The languages of the catalogues, as lang/languages.json lists them (English first).
export let LANGUAGES = [{ code: 'en', name: 'English' }];
const LANGUAGE_KEY = 'ardentide.language';

// As lang/languages.json lists them, once read at the start.
export function setLanguages(languages) {
    LANGUAGES = languages;
}

export async function loadCatalogue(code) {
    if (code === 'en')
        return {};
    const response = await fetch(`lang/${code}.json`);
    if (!response.ok)
        throw new Error(`lang/${code}.json: ${response.status}`);
    return response.json();
}

export function systemLanguage() {
    for (const wanted of navigator.languages || [navigator.language || 'en']) {
        const code = String(wanted).split('-')[0].toLowerCase();
        if (LANGUAGES.some((l) => l.code === code))
            return code;
    }
    return 'en';
}

export function rememberedLanguage() {
    try {
        return localStorage.getItem(LANGUAGE_KEY) || '';
    } catch {
        return '';
    }
}

export function showCaptions() {
    document.documentElement.lang = words.code;
    $('loadButton').textContent = tr(WINDOW, '&Load');
    $('connectButton').textContent = tr(PAGE, 'Connect...');
    $('followCaption').textContent = tr(WINDOW, '&Follow the Game');
    $('openFolderButton').textContent = tr(PAGE, 'Open Folder...');
    $('saveButton').textContent = tr(WINDOW, '&Save');
    $('revertButton').textContent = tr(WINDOW, '&Revert');
    $('compareButton').textContent = tr(WINDOW, '&Compare With...');
    $('itemListButton').textContent = tr(WINDOW, '&Item List...');
    $('languageLabel').textContent = tr(WINDOW, '&Language');
    $('fileInput').setAttribute('aria-label', tr(WINDOW, 'Open'));
    $('compareInput').setAttribute('aria-label', tr(WINDOW, '&Compare With...'));
    $('dropZone').textContent = tr(PAGE, 'Drop a save state here to open it.');
    const menu = $('languageMenu');
    const remembered = rememberedLanguage();
    menu.replaceChildren();
    const system = document.createElement('option');
    system.value = '';
    system.textContent = tr(WINDOW, 'System language');
    menu.append(system);
    for (const l of LANGUAGES) {
        const option = document.createElement('option');
        option.value = l.code;
        option.textContent = l.name;
        option.lang = l.code;
        menu.append(option);
    }
    menu.value = remembered;
}

async function useLanguage(code) {
    words.catalogue = await loadCatalogue(code);
    words.code = code;
    showCaptions();
    buildTabs();
    if (state.file) {
        enableControls(true);
        showValues();
    } else {
        showTitle();
        showStatus(tr(PAGE, 'Drop a save state here, or press Load.'));
    }
}

// A language picked is remembered for the next visit (the system's: nothing remembered).
export function wireLanguageMenu() {
    $('languageMenu').addEventListener('change', async (event) => {
        const code = event.target.value;
        try {
            if (code)
                localStorage.setItem(LANGUAGE_KEY, code);
            else
                localStorage.removeItem(LANGUAGE_KEY);
        } catch {
            // a browser that keeps nothing still switches for this visit
        }
        await useLanguage(code || systemLanguage());
        $('languageMenu').focus();
    });
}
