// The web page in a real browser, headless, driven by puppeteer-core: Debian's chromium (through
// its DevTools protocol) or Debian's firefox-esr (through WebDriver BiDi), on the built site
// served from 127.0.0.1 by this script. It opens states of every format, edits them through the
// page's controls as a person does (typing, picking list entries, options, checks), saves, and
// compares the downloaded bytes with what `ardentide-cli set` writes for the same edits on the
// same file: byte for byte. It fails on any request to another origin and on anything the page's
// Content-Security-Policy refuses, checks that the page works offline once visited (the server is
// stopped and the page reloaded) and that an update of the site replaces the cached version
// whole, that every control has an accessible name (chromium: the names come from its
// accessibility tree), and that the tab strip works with the keyboard. A save downloaded says so
// once. In chromium, the File System Access API is served by a stand-in for the file's handle:
// a write that fails loses no edit, and a file changed on disk since it was opened is not
// overwritten unasked. A running game behind the suite's stand-in usb2snes server (an emulator, a
// cartridge), connected through the Connect dialog, is edited and saved, and its memory compared
// with what `ardentide-cli set` writes into a second stand-in; a server that fails says so. The
// stand-in's port on 127.0.0.1 is the one place besides the page's origin that it may reach.
//
//   node tests/web/page_test.mjs [--browser chromium|firefox] SITE_DIR ARDENTIDE_CLI DEMO_STATE
//        [SHARED_FIXTURES_DIR]
//
// With ARDENTIDE_PAGE_QUSB2SNES_PORT set, it does one thing only, for a driver that runs the real
// QUsb2Snes in front of a real emulator (tests/emulator/live_page_test.cpp): the page, served at
// http://localhost (port 80, the origin QUsb2Snes trusts), connects to the server on that port of
// 127.0.0.1, edits the game, saves, and prints the edits as `ardentide-cli set` takes them on a
// line "SET a=b c=d ...", for the driver to make them through the emulator's own commands and
// compare the memory.
//
// Exit status 0 passed, 1 failed, 77 skipped (no such browser, or no shared fixtures where they
// are not required; ARDENTIDE_REQUIRE_WEB and ARDENTIDE_REQUIRE_SHARED turn a skip into a
// failure).

import { createHash } from 'node:crypto';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { cp, mkdir, mkdtemp, readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import { connect as connectNet, createServer as createNetServer } from 'node:net';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { loadPuppeteer, serveSite } from './site_server.mjs';

const SKIP = 77;
const BROWSERS = {
    chromium: { path: process.env.ARDENTIDE_CHROMIUM || '/usr/bin/chromium', package: 'chromium' },
    firefox: { path: process.env.ARDENTIDE_FIREFOX || '/usr/bin/firefox-esr', package: 'firefox-esr' },
};
const here = fileURLToPath(new URL('.', import.meta.url));
const webDir = resolve(here, '../../web');

const positional = [];
let browserName = 'chromium';
for (let i = 2; i < process.argv.length; ++i) {
    const arg = process.argv[i];
    if (arg === '--browser')
        browserName = process.argv[++i];
    else if (arg.startsWith('--browser='))
        browserName = arg.slice('--browser='.length);
    else
        positional.push(arg);
}
const [siteArg, cliArg, demoArg, sharedArg] = positional;
if (!siteArg || !cliArg || !demoArg || !BROWSERS[browserName]) {
    console.error('usage: page_test.mjs [--browser chromium|firefox] SITE_DIR ARDENTIDE_CLI ' +
        'DEMO_STATE [SHARED_FIXTURES_DIR]');
    process.exit(2);
}
const BROWSER = BROWSERS[browserName];
const FIREFOX = browserName === 'firefox';
const site = resolve(siteArg);
const cli = resolve(cliArg);

function skipOrFail(reason, requiredBy) {
    if (process.env[requiredBy]) {
        console.error(`FAIL: ${reason} (${requiredBy} is set)`);
        process.exit(1);
    }
    console.log(`SKIP: ${reason}`);
    process.exit(SKIP);
}

if (!existsSync(BROWSER.path))
    skipOrFail(`${BROWSER.path} is missing: apt-get install -y ${BROWSER.package}`, 'ARDENTIDE_REQUIRE_WEB');
if (!existsSync(join(site, 'index.html')) || !existsSync(join(site, 'ardentide-engine.wasm')))
    skipOrFail(`${site} holds no built site: run scripts/web`, 'ARDENTIDE_REQUIRE_WEB');
if (!existsSync(join(webDir, 'node_modules', 'puppeteer-core')))
    skipOrFail('web/node_modules lacks puppeteer-core: npm ci in web/', 'ARDENTIDE_REQUIRE_WEB');

const puppeteer = await loadPuppeteer(webDir);

// ---- Checks ----------------------------------------------------------------------------------

const failures = [];
function check(ok, what) {
    if (!ok) {
        failures.push(what);
        console.error(`FAIL: ${what}`);
    }
}

// ---- The cases -------------------------------------------------------------------------------

// One edit: the control, how a person makes it, and the same as `ardentide-cli set` takes it.
// type: typed into a box; pick: a list's entry (by index); click: a check, an option, the toggle;
// find: part of an item's name typed into an item list, opened by a click (by: 'click') or with
// the focus on it by Tab (by: 'tab'), and Enter, which picks the entry pick.
const EDITS = [
    { control: 'txtMoney', type: '54321' },
    { control: 'txtFood', type: '70000' }, // kept within range as typed, and by set
    { control: 'cboAge', pick: 2 },
    { control: 'cmdTres', click: 'ON' },
    { control: 'chkSkills.1', click: '1' },
    { control: 'optItem', element: 1, click: '1' },
    { control: 'txtEnemyHPL.1', type: '1234' },
    { control: 'txtName.0', type: 'Hero' },
    { control: 'txtHPL.2', type: '999' },
    { control: 'cboWEAP.0', pick: 130 },
    { control: 'cboWEAP.2', find: 'excal', by: 'click', pick: 139 },
    { control: 'cboHAND.1', find: 'MITHRIL GL', by: 'tab', pick: 229 },
    { control: 'cboCharacter.1', pick: 3 }, // shows the character's stored name
    { control: 'txtCON.1', type: '300' },
    { control: 'txtLevel.3', type: 'ab' }, // not stored as typed: a note, and the old value kept
];
const NOTED = ['txtLevel.3'];

// The item list's entries, edited through its dialog (View > Item List in the window), with no
// order of the Item Editor, which would rewrite the whole list. put: the catalogue index picked
// for the entry (from: the entry clicked first, the rest walked with the arrow keys); empty: the
// entry emptied with the Delete key; cancelled: an edit the dialog's Cancel drops; find: part of
// an item's name typed into the dialog's filter box, and Enter, which puts the entry put.
const ITEM_LIST_EDITS = [
    { control: 'txtMoney', type: '12345' },
    { control: 'itemList.3', put: 130, from: 1 }, // a weapon of the first bank
    { control: 'itemList.1', empty: true },
    { control: 'itemList.300', put: 300 }, // an item of the second bank: flag 8F
    { control: 'itemList.5', put: 12, cancelled: true },
    { control: 'itemList.7', put: 139, find: 'Excal' },
];

function assignment(edit) {
    if (edit.put !== undefined || edit.empty)
        return `${edit.control}=${edit.empty ? 0 : edit.put}`;
    const value = edit.type ?? (edit.pick !== undefined ? String(edit.pick) : edit.click);
    return `${edit.control}=${value}`;
}

// Whether a save carries out an order of the General panel (the status names them).
function hasOrders(edits) {
    return edits.some((e) => /^(optItem|cmdTres|chkSkills)/.test(e.control));
}

// The tab a control is on: General, or the slot's tab.
function tabOf(control) {
    const [name, element] = control.split('.');
    const slotFields = /^(cboCharacter|txtLevel|txtName|txtHP|txtTP|txtATK|txtLUC|txtAGL|txtCON|txtACY|txtExp|cbo(WEAP|BODY|SHLD|HEAD|HAND|ACC1|ACC2))/;
    return slotFields.test(name) ? Number(element) + 1 : 0;
}

async function makeArchiveOfTwo(folder, fixtures) {
    // A bsnes archive of two states (stored, as bsnes writes them): the slot state twice.
    const state = join(fixtures, 'bsnes-v115-slot1.bst');
    const archive = join(folder, 'two-states.bsz');
    execFileSync('python3', ['-c', `
import sys, zipfile
data = open(sys.argv[1], 'rb').read()
with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_STORED) as z:
    for name in ('Quick/Slot 1.bst', 'Quick/Slot 2.bst'):
        info = zipfile.ZipInfo(name, (2026, 12, 12, 23, 56, 34))
        z.writestr(info, data if name.endswith('1.bst') else data[:-1] + bytes([data[-1] ^ 1]))
`, state, archive]);
    return archive;
}

// otherGame: the state seems another game's, which set writes only with --force, as the page
// writes it only once the player said so.
function cliSet(file, entry, edits, folder, otherGame = false) {
    const copy = join(folder, `cli-${basename(file)}`);
    execFileSync('cp', [file, copy]);
    execFileSync('chmod', ['u+w', copy]);
    const args = ['set', copy];
    if (otherGame)
        args.push('--force');
    if (entry)
        args.push('--entry', entry);
    args.push(...edits.filter((e) => !e.cancelled).map(assignment));
    try {
        execFileSync(cli, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (error) {
        throw new Error(`ardentide-cli ${args.join(' ')}: ${error.stderr}`);
    }
    return readFile(copy);
}

// Whether the command line opens the state, and whether it warns that the state may be another
// game's: the page asks before it opens one of those.
function showState(file, entry = null) {
    const args = ['show', file, ...(entry ? ['--entry', entry] : [])];
    const run = spawnSync(cli, args, { encoding: 'utf8' });
    return { status: run.status, otherGame: /may not be a save state of Ardentide/.test(run.stderr) };
}

// ---- The browser -----------------------------------------------------------------------------

const server = await serveSite(site);
const downloads = await mkdtemp(join(tmpdir(), 'ardentide-page-downloads-'));
const scratch = await mkdtemp(join(tmpdir(), 'ardentide-page-'));
const browser = FIREFOX
    ? await puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: BROWSER.path,
        headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': 'en-US', 'intl.locale.requested': 'en-US' },
    })
    : await puppeteer.launch({
        executablePath: BROWSER.path,
        headless: true,
        args: ['--no-sandbox', '--lang=en-US', '--disable-gpu', '--no-first-run'],
    });
const foreign = [];
const refused = [];
// The one place besides the page's origin the page may reach: a stand-in usb2snes server of this
// test, on 127.0.0.1.
const standInSockets = [];

// Each page downloads into a folder of its own. Chromium says through its protocol which
// download is which; Firefox has the folder looked at.
async function openPage(origin) {
    let page;
    if (FIREFOX) {
        const folder = await mkdtemp(join(downloads, 'page-'));
        const context = await browser.createBrowserContext(
            { downloadBehavior: { policy: 'allow', downloadPath: folder } });
        page = await context.newPage();
        page.downloadFolder = folder;
        page.ownContext = context;
    } else {
        page = await browser.newPage();
        const session = await page.createCDPSession();
        await session.send('Browser.setDownloadBehavior',
            { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
        page.downloads = new Map();
        session.on('Browser.downloadWillBegin', (event) =>
            page.downloads.set(event.guid, { name: event.suggestedFilename, done: null }));
        session.on('Browser.downloadProgress', (event) => {
            if (event.state === 'completed' && page.downloads.has(event.guid))
                page.downloads.get(event.guid).done = true;
        });
    }
    await page.setRequestInterception(true);
    page.on('request', (request) => {
        const url = request.url();
        if (url.startsWith('data:') || url.startsWith('blob:') || url.startsWith(origin + '/') ||
            standInSockets.includes(url)) {
            request.continue();
            return;
        }
        foreign.push(url);
        request.abort();
    });
    // What the Content-Security-Policy refuses, as each browser reports it to the page.
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation', (event) =>
            console.error(`Content-Security-Policy refused ${event.blockedURI} (${event.violatedDirective})`));
    });
    page.on('console', (message) => {
        if (/Content.Security.Policy|Refused to/i.test(message.text()))
            refused.push(message.text());
    });
    page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready]', { timeout: 20000 });
    return page;
}

function newPage() {
    return openPage(server.origin);
}

async function closePage(page) {
    await page.close();
    await page.ownContext?.close();
}

// What the page downloaded so far, to tell the next download from them.
async function downloadsSoFar(page) {
    if (FIREFOX)
        return new Set(await readdir(page.downloadFolder));
    return new Set(page.downloads.keys());
}

// The next download after before: {name, bytes}, or null while there is none complete.
async function nextDownload(page, before) {
    if (!FIREFOX) {
        const fresh = [...page.downloads.entries()].find(([guid, d]) => !before.has(guid) && d.done);
        return fresh ? { name: fresh[1].name, bytes: await readFile(join(downloads, fresh[0])) } : null;
    }
    // Firefox writes into NAME.part beside an empty NAME, and renames it when done.
    const names = await readdir(page.downloadFolder);
    if (names.some((n) => n.endsWith('.part')))
        return null;
    const fresh = names.find((n) => !before.has(n));
    if (!fresh || (await stat(join(page.downloadFolder, fresh))).size === 0)
        return null;
    return { name: fresh, bytes: await readFile(join(page.downloadFolder, fresh)) };
}

async function dialogOpen(page) {
    return page.$eval('#dialog', (d) => d.open);
}

// Presses a button of the question shown, and waits until it is answered: the dialog closes, or
// shows the next question.
async function pressDialogButton(page, selector) {
    await page.waitForSelector(`#dialog[open] ${selector}`, { timeout: 5000 });
    const question = await page.$eval('#dialog', (d) => d.dataset.question);
    await page.click(`#dialog[open] ${selector}`);
    await page.waitForFunction((asked) => {
        const dialog = document.querySelector('#dialog');
        return !dialog.open || dialog.dataset.question !== asked;
    }, {}, question);
}

async function openState(page, file, { entry = null, otherGame = false } = {}) {
    const input = await page.$('input[type=file]');
    await input.uploadFile(file);
    if (entry) {
        await page.waitForSelector('#dialog[open] #whichState');
        const first = await page.$eval('#whichState', (list) => list.options[0].value);
        check(first === 'Quick/Slot 2.bst', `${basename(file)}: the newest state comes first (got ${first})`);
        await page.select('#whichState', entry);
        await pressDialogButton(page, '[data-action=pick-state]');
    }
    if (otherGame) {
        await page.waitForSelector('#dialog[open] [data-action=open-anyway]');
        const text = await page.$eval('#dialogText', (t) => t.textContent);
        check(/may not be a save state of Ardentide/.test(text),
            `${basename(file)}: the other-game question says why (${text})`);
        await pressDialogButton(page, '[data-action=open-anyway]');
    }
    await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled,
        { timeout: 10000 });
}

async function showTab(page, index) {
    await page.click(`#tab-${index}`);
    await page.waitForFunction((i) => !document.getElementById(`panel-${i}`).hidden, {}, index);
}

// An entry of the item list edited through its dialog, by the keyboard where a person would.
async function editItemList(page, e) {
    const entry = Number(e.control.split('.')[1]);
    await page.click('[data-action=item-list]');
    await page.waitForSelector('#itemListDialog[open] tr[data-entry="319"]');
    const first = e.from ?? entry;
    await page.click(`#itemListDialog tr[data-entry="${first}"]`);
    for (let row = first; row < entry; ++row)
        await page.keyboard.press('ArrowDown');
    const selected = await page.$eval('#itemListDialog tr[aria-selected=true]', (r) => r.dataset.entry);
    check(selected === String(entry), `${e.control}: its row is selected (got entry ${selected})`);
    if (e.empty) {
        await page.keyboard.press('Delete');
    } else if (e.find) {
        await page.focus('#itemListFilter');
        await page.keyboard.type(e.find);
        await page.keyboard.press('Enter');
        check(await page.$eval('#itemListDialog', (d) => d.open),
            `${e.control}: Enter in the filter box leaves the dialog open`);
        // The list of items opened starts from the filter box's text.
        await page.click('[data-control=itemList]');
        const shown = await page.$$eval('.finder-entry', (rows) => rows.map((r) => r.textContent));
        check(shown.length > 0 && shown.every((t) => t.toLowerCase().includes(e.find.toLowerCase())),
            `${e.control}: the list of items opens narrowed to "${e.find}" (${shown.join(', ')})`);
        await page.keyboard.press('Escape');
        check(await page.$eval('#itemListDialog', (d) => d.open && !d.querySelector('.finder')),
            `${e.control}: Esc closes the list of items, not the dialog`);
    } else {
        await page.focus('[data-control=itemList]');
        await page.select('[data-control=itemList]', String(e.put));
    }
    const shown = await page.$eval(`#itemListDialog tr[data-entry="${entry}"]`,
        (r) => [...r.cells].map((c) => c.textContent));
    const picked = await page.$eval('[data-control=itemList]', (s) => s.selectedOptions[0]?.textContent);
    const want = e.empty ? ['(empty)', '00'] : [picked, e.put >= 256 ? '8F' : '0F'];
    check(shown[1] === want[0] && shown[2] === want[1],
        `${e.control}: the row shows ${want.join(', flag ')} (got ${shown.slice(1).join(', flag ')})`);
    await page.click(`#itemListDialog [data-action=${e.cancelled ? 'item-list-cancel' : 'item-list-ok'}]`);
    await page.waitForFunction(() => !document.querySelector('#itemListDialog').open);
    const title = await page.title();
    check(title.includes('*'), `after ${e.control}, the title marks the edits (${title})`);
}

async function edit(page, e) {
    if (e.control.startsWith('itemList.'))
        return editItemList(page, e);
    await showTab(page, tabOf(e.control));
    const selector = e.element !== undefined
        ? `[data-control="${e.control}"][value="${e.element}"], [data-control="${e.control}.${e.element}"]`
        : `[data-control="${e.control}"]`;
    const control = await page.$(selector);
    check(control !== null, `a control named ${e.control}`);
    if (!control)
        return;
    if (e.type !== undefined) {
        await control.click({ clickCount: 3 });
        await page.keyboard.press('End');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Home');
        await page.keyboard.up('Shift');
        await page.keyboard.type(e.type);
    } else if (e.find !== undefined) {
        await findItem(page, selector, e);
    } else if (e.pick !== undefined) {
        // As a person does it with the keyboard: the list focused, the entry chosen.
        await control.focus();
        await page.select(selector, String(e.pick));
    } else {
        await control.click();
    }
}

// An item found by part of its name: the list opened by a click, or reached by Tab, the text
// typed, and Enter. The entries shown are exactly the catalogue's that hold the text, in any
// case; Enter picks the first and gives the list the focus back.
async function findItem(page, selector, e) {
    if (e.by === 'click') {
        await page.click(selector);
    } else {
        await page.focus(selector);
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        await page.keyboard.press('Tab');
        const focused = await page.evaluate(() => document.activeElement.dataset.control);
        check(focused === e.control, `${e.control}: reached by Tab (got ${focused})`);
    }
    await page.keyboard.type(e.find);
    const [shown, labels] = await page.evaluate((s) => [
        [...document.querySelectorAll('.finder-entry')].map((r) => r.textContent),
        [...document.querySelector(s).options].map((o) => o.textContent)], selector);
    const want = labels.filter((l) => l.toLowerCase().includes(e.find.toLowerCase()));
    check(want.length > 0 && shown.join('|') === want.join('|'),
        `${e.control}: "${e.find}" shows the entries that hold it (${shown.join(', ')})`);
    await page.keyboard.press('Enter');
    const [value, text, focus, open] = await page.$eval(selector, (list) => [list.value,
        list.selectedOptions[0]?.textContent, document.activeElement === list,
        document.querySelector('.finder') !== null]);
    check(value === String(e.pick) && focus && !open,
        `${e.control}: Enter picks ${e.pick} and the list has the focus (got ${text}, focus ${focus}, ` +
        `finder ${open ? 'open' : 'closed'})`);
}

// Presses Save and waits for its download: the bytes, and the name the download got.
async function saveAndDownload(page) {
    const before = await downloadsSoFar(page);
    await page.click('[data-action=save]');
    const deadline = Date.now() + 15000;
    for (;;) {
        const fresh = await nextDownload(page, before);
        if (fresh)
            return fresh;
        if (Date.now() > deadline) {
            const shown = await page.$eval('#dialog', (d) => (d.open ? d.textContent : ''));
            throw new Error(`no download after Save${shown ? `; the page says: ${shown}` : ''}`);
        }
        await new Promise((r) => setTimeout(r, 50));
    }
}

async function saveAndCapture(page, name) {
    const { name: got, bytes } = await saveAndDownload(page);
    check(got === name, `the download is named ${name} (got ${got})`);
    return bytes;
}

function firstDifference(a, b) {
    const n = Math.min(a.length, b.length);
    for (let i = 0; i < n; ++i)
        if (a[i] !== b[i])
            return i;
    return a.length === b.length ? -1 : n;
}

async function editAndCompare(file, { entry = null, otherGame = false, edits = EDITS } = {}) {
    const page = await newPage();
    try {
        await openState(page, file, { entry, otherGame });
        for (const e of edits)
            await edit(page, e);
        const pageBytes = await saveAndCapture(page, basename(file));
        // The first save downloaded says why, and what to do with the file.
        await page.waitForSelector('#dialog[open] [data-action=download-explained]', { timeout: 5000 });
        const explained = await page.$eval('#dialogText', (t) => t.textContent);
        check(explained.includes(`put the downloaded ${basename(file)} in place`),
            `${basename(file)}: the first download says what to do with it (${explained})`);
        await pressDialogButton(page, '[data-action=download-explained]');
        const noted = edits.filter((e) => NOTED.includes(e.control));
        if (noted.length) {
            await page.waitForSelector('#dialog[open] .notes', { timeout: 5000 });
            const lines = await page.$$eval('#dialog .notes li', (items) => items.map((i) => i.textContent));
            // Each box by its caption and tab, as the player knows it, never by its control name.
            check(lines.some((l) => /^Chr#4 Level: "ab" is not a number/.test(l)) &&
                lines.every((l) => !/\b(txt|cbo|chk|opt|cmd)[A-Z]/.test(l)),
            `${basename(file)}: the notes name each box by its caption (${lines.join(' | ')})`);
            await pressDialogButton(page, 'button');
        }
        const cliBytes = await cliSet(file, entry, edits, scratch, otherGame);
        const at = firstDifference(pageBytes, cliBytes);
        check(at === -1, `${basename(file)}${entry ? ` [${entry}]` : ''}: the page's save equals ` +
            `ardentide-cli set byte for byte (${pageBytes.length} and ${cliBytes.length} bytes, ` +
            `first difference at ${at})`);
        const status = await page.$eval('#status', (s) => s.textContent);
        check(/Carried out/.test(status) === hasOrders(edits) && status.includes(basename(file)),
            `${basename(file)}: the status names the orders carried out and the file (${status})`);
    } finally {
        await closePage(page);
    }
}

async function checkAccessibleNames() {
    const page = await newPage();
    try {
        await openState(page, demoArg);
        // The names as the browser's accessibility tree gives them: chromium's, through its
        // protocol (WebDriver BiDi has no such query); the keyboard is tried in both.
        const tabs = FIREFOX ? 0 : await page.$$eval('[role=tab]', (t) => t.length);
        for (let tab = 0; tab < tabs; ++tab) {
            await showTab(page, tab);
            const controls = await page.$$(`#panel-${tab} [data-control]:not(img)`);
            check(controls.length > 0, `tab ${tab} has controls`);
            for (const control of controls) {
                const name = await control.evaluate((c) => c.dataset.control);
                const node = await page.accessibility.snapshot({ root: control, interestingOnly: false });
                check(node && node.name && node.name.trim() && node.name !== 'OFF' && node.name !== 'ON',
                    `${name} has an accessible name (got ${JSON.stringify(node?.name)})`);
            }
        }
        for (const action of FIREFOX ? [] : ['load', 'connect', 'save', 'revert', 'compare', 'item-list', 'language']) {
            const control = await page.$(`[data-action=${action}]`);
            const node = await page.accessibility.snapshot({ root: control, interestingOnly: false });
            check(node?.name?.trim(), `the ${action} control has an accessible name`);
        }
        // The tab strip with the keyboard alone: arrows, Home and End, Ctrl+Tab.
        await showTab(page, 0);
        await page.focus('#tab-0');
        const selected = () => page.$eval('[role=tab][aria-selected=true]', (t) => t.id);
        const keys = [['ArrowRight', 'tab-1'], ['ArrowRight', 'tab-2'], ['ArrowLeft', 'tab-1'],
            ['End', 'tab-5'], ['ArrowRight', 'tab-0'], ['Home', 'tab-0']];
        for (const [key, want] of keys) {
            await page.keyboard.press(key);
            const got = await selected();
            check(got === want, `${key} on the tab strip selects ${want} (got ${got})`);
        }
        await page.keyboard.down('Control');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Control');
        check(await selected() === 'tab-1', 'Ctrl+Tab on the tab strip selects the next tab');
        const focused = await page.evaluate(() => document.activeElement.id);
        check(focused === 'tab-1', `the selected tab keeps the focus (${focused})`);
        const shown = await page.$$eval('[role=tabpanel]', (p) => p.filter((x) => !x.hidden).map((x) => x.id));
        check(shown.length === 1 && shown[0] === 'panel-1', `exactly the selected panel shows (${shown})`);
        await checkItemListKeyboard(page);
    } finally {
        await closePage(page);
    }
}

// The item list's dialog with the keyboard alone: the rows by the arrows, Home, End and the page
// keys, Tab to the list of items, Esc leaves without an edit; its controls are named.
async function checkItemListKeyboard(page) {
    await page.focus('[data-action=item-list]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#itemListDialog[open] tr[data-entry="319"]');
    const at = () => page.evaluate(() => [document.activeElement.dataset.entry,
        document.querySelector('#itemListDialog tr[aria-selected=true]').dataset.entry]);
    const keys = [['ArrowDown', '2'], ['End', '319'], ['ArrowDown', '319'], ['PageUp', '303'],
        ['Home', '1'], ['ArrowUp', '1'], ['PageDown', '17']];
    for (const [key, want] of keys) {
        await page.keyboard.press(key);
        const [focused, selected] = await at();
        check(focused === want && selected === want,
            `${key} in the item list selects and focuses entry ${want} (got ${focused}, ${selected})`);
    }
    if (!FIREFOX) {
        const grid = await page.accessibility.snapshot({ root: await page.$('#itemListTable'), interestingOnly: false });
        check(grid?.name === 'Item list', `the item list's table is named (${grid?.name})`);
    }
    await page.keyboard.press('Tab');
    const picker = await page.evaluate(() => document.activeElement.dataset.control);
    check(picker === 'itemList', `Tab from the rows reaches the list of items (${picker})`);
    if (!FIREFOX) {
        const node = await page.accessibility.snapshot({ root: await page.$('[data-control=itemList]'), interestingOnly: false });
        check(node?.name === 'Item:', `the list of items is named by its label (${node?.name})`);
    }
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await page.keyboard.press('Delete');
    const emptied = await page.$eval('#itemListDialog tr[data-entry="17"]', (r) => r.cells[1].textContent);
    check(emptied === '(empty)', `Delete empties the selected entry (${emptied})`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('#itemListDialog').open);
    const title = await page.title();
    check(!title.includes('*'), `Esc leaves the item list without an edit (${title})`);
    const back = await page.evaluate(() => document.activeElement.dataset.action);
    check(back === 'item-list', `the focus returns to Item List... (${back})`);
}

// The page on a phone held upright (390x844): no wider than the screen on the General tab and
// the first slot's, every control at least 24 px high to tap, and an item found by a tap and its
// name; turned to 844x390, it is the page of a wide screen again, panels as wide as there.
const PHONE = { width: 390, height: 844 };
const TAP_HEIGHT = 24;
const DESKTOP_PANEL_WIDTH = 4935 / 12; // the table's panel width in twips at the page's scale

async function panelWidth(page) {
    return page.$eval('#pane > .panel:not([hidden])', (p) => p.getBoundingClientRect().width);
}

async function checkPhone() {
    const page = await newPage();
    try {
        check(Math.abs(await panelWidth(page) - DESKTOP_PANEL_WIDTH) < 0.5,
            `a wide screen's panel is the table's width (${await panelWidth(page)})`);
        await page.setViewport({ ...PHONE, isMobile: !FIREFOX, hasTouch: !FIREFOX });
        await page.reload({ waitUntil: 'load' });
        await page.waitForSelector('html[data-ready]', { timeout: 20000 });
        await openState(page, demoArg);
        for (const tab of [0, 1]) {
            await showTab(page, tab);
            const seen = await page.evaluate((tab, least) => {
                const small = [];
                const outside = [];
                for (const c of document.querySelectorAll(`#panel-${tab} [data-control]:not(img), ` +
                    '#toolbar button, #toolbar select, [role=tab]')) {
                    // A control the browser does not offer (Open Folder in firefox) is not tapped.
                    if (c.hidden || c.getClientRects().length === 0)
                        continue;
                    const box = (c.closest('label.choice') ?? c).getBoundingClientRect();
                    const name = c.dataset.control ?? c.id;
                    if (box.height < least)
                        small.push(`${name} ${box.height.toFixed(1)}`);
                    if (box.left < 0 || box.right > innerWidth)
                        outside.push(name);
                }
                return { width: document.documentElement.scrollWidth, viewport: innerWidth, small, outside };
            }, tab, TAP_HEIGHT);
            check(seen.width <= PHONE.width && seen.viewport === PHONE.width,
                `tab ${tab} at ${PHONE.width} px is no wider than the screen (${seen.width}, viewport ${seen.viewport})`);
            check(seen.small.length === 0, `tab ${tab} on a phone: every control at least ${TAP_HEIGHT} px high (${seen.small.join(', ')})`);
            check(seen.outside.length === 0, `tab ${tab} on a phone: every control on the screen (${seen.outside.join(', ')})`);
        }
        const weapon = '[data-control="cboWEAP.0"]';
        if (FIREFOX)
            await page.click(weapon);
        else
            await page.tap(weapon);
        await page.waitForSelector('.finder .finder-box');
        await page.keyboard.type('excal');
        const fits = await page.$eval('.finder', (f) => f.getBoundingClientRect().right <= innerWidth);
        check(fits, 'on a phone, the opened item list stays on the screen');
        await page.keyboard.press('Enter');
        const picked = await page.$eval(weapon, (l) => l.selectedOptions[0]?.textContent);
        check(picked === '139-Excalibur', `on a phone, a tap, "excal" and Enter pick 139-Excalibur (${picked})`);
        // The same device turned (puppeteer reloads the page where the device changes).
        await page.setViewport({ width: PHONE.height, height: PHONE.width, isMobile: !FIREFOX,
            hasTouch: !FIREFOX });
        await page.waitForFunction((want) =>
            Math.abs(document.querySelector('#pane > .panel:not([hidden])').getBoundingClientRect().width - want) < 0.5,
        { timeout: 5000 }, DESKTOP_PANEL_WIDTH).catch(() => undefined);
        check(Math.abs(await panelWidth(page) - DESKTOP_PANEL_WIDTH) < 0.5,
            `the phone turned: the panels are a wide screen's again (${await panelWidth(page)})`);
        const kept = await page.$eval(weapon, (l) => l.selectedOptions[0]?.textContent);
        check(kept === '139-Excalibur', `the phone turned: the values stay (${kept})`);
    } finally {
        await closePage(page);
    }
}

// A save downloaded says why once, at the first save of a visit, not at every save.
async function checkDownloadSaidOnce() {
    const page = await newPage();
    try {
        await openState(page, demoArg);
        await edit(page, { control: 'txtMoney', type: '4242' });
        await saveAndDownload(page);
        check(await dialogOpen(page), 'the first save downloaded says so');
        await pressDialogButton(page, '[data-action=download-explained]');
        await edit(page, { control: 'txtMoney', type: '4343' });
        const second = await saveAndDownload(page);
        check(/^demo.*\.zst$/.test(second.name), `the second save is downloaded (${second.name})`);
        check(!(await dialogOpen(page)), 'the second save downloaded does not say it again');
        const status = await page.$eval('#status', (t) => t.textContent);
        check(status === 'Saved. The browser downloads demo.zst.', `the status says so (${status})`);
    } finally {
        await closePage(page);
    }
}

// ---- Open Folder ------------------------------------------------------------------------------

// Open Folder where the browser offers a folder picker (chromium): a stand-in folder with two
// states of the game (one a level below, older), another file and a file that merely looks like
// a state, listed newest first through the engine; Enter on the older one opens it. Elsewhere the
// button stays hidden.
async function checkOpenFolder() {
    const page = await newPage();
    try {
        const offered = await page.evaluate(() => typeof window.showDirectoryPicker === 'function');
        const hidden = await page.$eval('[data-action=open-folder]', (b) => b.hidden);
        check(hidden === !offered, `Open Folder is shown exactly where the browser has a folder picker (shown: ${!hidden})`);
        if (!offered)
            return;
        const demo = await readFile(demoArg);
        const older = await cliSets(demo, ['txtMoney=4321']);
        await page.evaluate((newer, old) => {
            const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
            const file = (name, bytes, lastModified) => ({
                kind: 'file', name,
                getFile: async () => new File([bytes], name, { lastModified }),
            });
            const folder = (name, children) => ({
                kind: 'directory', name,
                entries: async function* entries() {
                    for (const child of children)
                        yield [child.name, child];
                },
            });
            const lookalike = new TextEncoder().encode('ZSNES Save State File V143 but nothing after it');
            window.showDirectoryPicker = async () => folder('games', [
                file('new.zst', fromBase64(newer), Date.UTC(2026, 5, 2)),
                file('notes.txt', new TextEncoder().encode('not a state'), Date.UTC(2026, 5, 3)),
                file('short.zst', lookalike, Date.UTC(2026, 5, 4)),
                folder('snes', [file('old.zst', fromBase64(old), Date.UTC(2026, 5, 1))]),
            ]);
        }, demo.toString('base64'), older.toString('base64'));
        await page.click('[data-action=open-folder]');
        await page.waitForSelector('#dialog[open] #foundStates');
        const rows = await page.$$eval('#foundStates tbody tr', (list) => list.map((r) => r.cells[3].textContent));
        check(JSON.stringify(rows) === JSON.stringify(['games/new.zst', 'games/snes/old.zst']),
            `Open Folder lists the game's states newest first, and nothing else (${rows.join(', ')})`);
        await page.focus('#foundStates tbody tr:nth-child(2)');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('[data-control=txtMoney]').value === '4321',
            { timeout: 10000 });
    } catch (error) {
        check(false, `Open Folder: ${error.message}`);
    } finally {
        await closePage(page);
    }
}

// ---- A stand-in for the browser's file handle --------------------------------------------------

// The File System Access API as the page uses it, with the file in the page's memory: the open
// picker gives a handle to it, the page reads it through the handle and writes it through a
// writable that replaces it whole at close. The test sets what the file holds (another program
// writing into it) and which step of a write fails.
async function useStandInFile(page, name, bytes) {
    await page.evaluate((fileName, base64) => {
        const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        const file = { bytes: fromBase64(base64), failAt: null, writes: 0 };
        const failures = {
            createWritable: () => new DOMException('The file is locked by another program.', 'NoModificationAllowedError'),
            write: () => new DOMException('There is not enough space on the disk.', 'QuotaExceededError'),
            close: () => new DOMException('The file was moved.', 'NotFoundError'),
        };
        const failIf = (step) => {
            if (file.failAt === step)
                throw failures[step]();
        };
        const handle = {
            kind: 'file',
            name: fileName,
            getFile: async () => new File([file.bytes], fileName),
            queryPermission: async () => 'granted',
            requestPermission: async () => 'granted',
            createWritable: async () => {
                failIf('createWritable');
                let pending = new Uint8Array(0);
                return {
                    write: async (data) => {
                        failIf('write');
                        pending = new Uint8Array(data instanceof Blob ? await data.arrayBuffer() : data);
                    },
                    close: async () => {
                        failIf('close');
                        file.bytes = pending;
                        file.writes += 1;
                    },
                    abort: async () => {
                        pending = null;
                    },
                };
            },
        };
        window.standInFile = {
            set: (text) => { file.bytes = fromBase64(text); },
            failAt: (step) => { file.failAt = step; },
            writes: () => file.writes,
            bytes: () => {
                let text = '';
                for (let i = 0; i < file.bytes.length; i += 0x8000)
                    text += String.fromCharCode(...file.bytes.subarray(i, i + 0x8000));
                return btoa(text);
            },
        };
        window.showOpenFilePicker = async () => [handle];
    }, name, Buffer.from(bytes).toString('base64'));
}

const standIn = {
    bytes: async (page) => Buffer.from(await page.evaluate(() => window.standInFile.bytes()), 'base64'),
    set: (page, bytes) => page.evaluate((b) => window.standInFile.set(b), Buffer.from(bytes).toString('base64')),
    failAt: (page, step) => page.evaluate((s) => window.standInFile.failAt(s), step),
    writes: (page) => page.evaluate(() => window.standInFile.writes()),
};

// A page with the demo state opened through Load, as a person picks it: the stand-in's handle.
async function openThroughStandIn(bytes) {
    const page = await newPage();
    await useStandInFile(page, 'demo.zst', bytes);
    await page.click('[data-action=load]');
    await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled,
        { timeout: 10000 });
    return page;
}

// What `ardentide-cli set` makes of a file, one run after the other on one copy.
async function cliSets(bytes, ...runs) {
    const copy = join(scratch, 'cli-sets.zst');
    await writeFile(copy, bytes);
    for (const assignments of runs)
        execFileSync(cli, ['set', copy, ...assignments], { stdio: ['ignore', 'ignore', 'pipe'] });
    return readFile(copy);
}

async function statusText(page) {
    return page.$eval('#status', (t) => t.textContent);
}

async function waitForStatus(page, pattern) {
    await page.waitForFunction((p) => new RegExp(p).test(document.querySelector('#status').textContent),
        { timeout: 10000 }, pattern.source);
}

// A write that fails (the file locked, the disk full, the file moved) keeps the file as it was,
// says so, and leaves the edits to the next save, which writes them.
async function checkFailedWrite() {
    const demo = await readFile(demoArg);
    const wanted = await cliSets(demo, ['txtMoney=54321']);
    const wantedAfter = await cliSets(demo, ['txtMoney=54321'], ['txtMoney=777']);
    for (const step of ['createWritable', 'write', 'close']) {
        const page = await openThroughStandIn(demo);
        try {
            await edit(page, { control: 'txtMoney', type: '54321' });
            await standIn.failAt(page, step);
            await page.click('[data-action=save]');
            await page.waitForSelector('#dialog[open][data-kind=error]', { timeout: 10000 });
            const said = await page.$eval('#dialog', (d) => d.textContent);
            check(/Cannot save/.test(said) && /"demo\.zst"/.test(said) && /Nothing was written/.test(said),
                `${step} failing: the page says the save failed (${said})`);
            await pressDialogButton(page, 'button');
            check(Buffer.compare(await standIn.bytes(page), demo) === 0 && await standIn.writes(page) === 0,
                `${step} failing: the file is as it was`);
            check((await page.title()).includes('*'), `${step} failing: the edits are still to save`);
            await standIn.failAt(page, null);
            await page.click('[data-action=save]');
            await waitForStatus(page, /^Saved into demo\.zst\.$|^Nothing to save/);
            check(await statusText(page) === 'Saved into demo.zst.',
                `${step} failing: the next save writes the edits (${await statusText(page)})`);
            check(Buffer.compare(await standIn.bytes(page), wanted) === 0,
                `${step} failing: the next save writes what set writes`);
            // Saved, the file's new content is the one the next save compares with.
            await page.click('[data-action=save]');
            await waitForStatus(page, /^Nothing to save/);
            await edit(page, { control: 'txtMoney', type: '777' });
            await page.click('[data-action=save]');
            await page.waitForFunction(() => document.querySelector('#dialog').open ||
                !document.title.includes('*'), { timeout: 10000 });
            check(!(await dialogOpen(page)), `${step} failing: a save after a save asks nothing`);
            check(Buffer.compare(await standIn.bytes(page), wantedAfter) === 0 &&
                await standIn.writes(page) === 2, `${step} failing: the save after writes its edit`);
        } finally {
            await closePage(page);
        }
    }
}

// A file that another program wrote into since the page opened it is written only at the
// player's word, as the window asks: save over it, reload it, or cancel.
async function checkChangedOnDisk() {
    const demo = await readFile(demoArg);
    const emulators = await cliSets(demo, ['txtFood=123']);
    const shownMoney = JSON.parse(execFileSync(cli, ['show', '--json', demoArg], { encoding: 'utf8' })).txtMoney;
    const answers = [
        { action: 'save-over-change', written: await cliSets(emulators, ['txtMoney=54321']),
            money: '54321', food: '123', edited: false, status: /^Saved into demo\.zst\.$/ },
        { action: 'reload-changed', written: emulators, money: String(shownMoney), food: '123',
            edited: false },
        { action: 'cancel-save', written: emulators, money: '54321', food: null, edited: true },
    ];
    for (const answer of answers) {
        const page = await openThroughStandIn(demo);
        try {
            const food = await page.$eval('[data-control=txtFood]', (c) => c.value);
            await edit(page, { control: 'txtMoney', type: '54321' });
            await standIn.set(page, emulators);
            await page.click('[data-action=save]');
            await page.waitForSelector('#dialog[open] [data-action=save-over-change]', { timeout: 10000 });
            const title = await page.$eval('#dialogTitle', (t) => t.textContent);
            const text = await page.$eval('#dialogText', (t) => t.textContent);
            check(title === 'File changed on disk' &&
                text.startsWith('"demo.zst" has changed on disk since it was loaded.') &&
                await page.$$eval('#dialogButtons button', (b) => b.map((x) => x.textContent).join('|')) ===
                    'Save anyway|Reload|Cancel',
            `${answer.action}: the window's question is asked (${title}: ${text})`);
            const focused = await page.evaluate(() => document.activeElement.dataset.action);
            check(focused === 'cancel-save', `${answer.action}: Cancel is the default (${focused})`);
            await pressDialogButton(page, `[data-action=${answer.action}]`);
            if (answer.status)
                await waitForStatus(page, answer.status);
            check(Buffer.compare(await standIn.bytes(page), answer.written) === 0,
                `${answer.action}: the file holds what it must`);
            const shown = await page.$$eval('[data-control=txtMoney], [data-control=txtFood]',
                (c) => c.map((x) => x.value));
            check(shown[0] === answer.money && shown[1] === (answer.food ?? food),
                `${answer.action}: the page shows money ${answer.money} and food ` +
                `${answer.food ?? food} (${shown.join(', ')})`);
            check((await page.title()).includes('*') === answer.edited,
                `${answer.action}: the title ${answer.edited ? 'marks' : 'has no'} edits to save`);
        } finally {
            await closePage(page);
        }
    }
    // Saved over a change that already holds the edits: nothing to write, and the page goes on
    // from what the file holds, so that the next save writes only its own edit.
    const alike = await cliSets(demo, ['txtMoney=54321', 'txtFood=123']);
    const page = await openThroughStandIn(demo);
    try {
        await edit(page, { control: 'txtMoney', type: '54321' });
        await standIn.set(page, alike);
        await page.click('[data-action=save]');
        await pressDialogButton(page, '[data-action=save-over-change]');
        await waitForStatus(page, /^Nothing to save/);
        const food = await page.$eval('[data-control=txtFood]', (c) => c.value);
        check(food === '123', `saved over a change holding the edits, the page shows the file (food ${food})`);
        await edit(page, { control: 'txtMoney', type: '555' });
        await page.click('[data-action=save]');
        await waitForStatus(page, /^Saved into demo\.zst\.$/);
        check(Buffer.compare(await standIn.bytes(page), await cliSets(alike, ['txtMoney=555'])) === 0,
            'the save after writes only its own edit into what the file held');
    } finally {
        await closePage(page);
    }
}

// ---- A running game behind a usb2snes server ------------------------------------------------

const STAND_IN = resolve(here, '../usb2snes/usb2snes_standin.py');
const PYTHON = '/usr/bin/python3';
// Where a ZSNES state keeps the 128 KiB of the console's work memory: the demo state's memory is
// the game the stand-in runs.
const ZSNES_WORK_MEMORY_AT = 0xC13;
const WORK_MEMORY_SIZE = 0x20000;
const LIVE_EDITS = [
    { control: 'txtMoney', type: '54321' },
    { control: 'cboAge', pick: 2 },
    { control: 'txtHPL.2', type: '999' },
];

// A stand-in server of one kind, started from memory: its port, dump and log.
async function startStandIn(kind, memoryFile, name, onPort = 0, extra = []) {
    const dump = join(scratch, `${name}.dump`);
    const log = join(scratch, `${name}.log`);
    const child = spawn(PYTHON, [STAND_IN, '--kind', kind, '--port', String(onPort), '--memory', memoryFile,
        '--dump', dump, '--log', log, ...extra], { stdio: ['ignore', 'pipe', 'inherit'] });
    const port = await new Promise((ready, fail) => {
        let said = '';
        child.stdout.on('data', (data) => {
            said += data;
            const listening = /LISTENING (\d+)/.exec(said);
            if (listening)
                ready(Number(listening[1]));
        });
        child.on('exit', (code) => fail(new Error(`the stand-in ${kind} ended (${code}): ${said}`)));
    });
    // Firefox names the WebSocket's opening handshake by its HTTP request.
    standInSockets.push(`ws://127.0.0.1:${port}/`, `http://127.0.0.1:${port}/`);
    return {
        port, dump, child,
        events: async () => (await readFile(log, 'utf8')).trim().split('\n').filter(Boolean)
            .map((line) => JSON.parse(line)),
        stop: () => new Promise((done) => {
            child.removeAllListeners('exit');
            child.on('exit', () => done());
            child.kill('SIGTERM');
        }),
    };
}

// Connect..., the server on 127.0.0.1 at port, and its one device taken at once.
async function connectTo(page, port) {
    await page.click('[data-action=connect]');
    await page.waitForSelector('#dialog[open] [data-action=connect-port]');
    const hosts = await page.$$eval('[data-action=connect-host] option', (o) => o.map((x) => x.value));
    check(hosts.join() === 'localhost,127.0.0.1', `the host is one of this computer's names (${hosts})`);
    const port0 = await page.$eval('[data-action=connect-port]', (p) => p.value);
    const ports = await page.$$eval('#connectPorts option', (o) => o.map((x) => x.value));
    check(ports.join() === '23074,8080', `the ports offered are 23074 and 8080 (${ports})`);
    await page.select('[data-action=connect-host]', '127.0.0.1');
    await page.click('[data-action=connect-port]', { clickCount: 3 });
    await page.keyboard.press('End');
    for (let i = 0; i < port0.length; ++i)
        await page.keyboard.press('Backspace');
    await page.keyboard.type(String(port));
    await pressDialogButton(page, '[data-action=connect-server]');
}

// The game's memory from the page, against `ardentide-cli set` of the same edits on a second
// stand-in of the same kind started from the same memory; a cartridge is written only through
// its routine.
async function checkGame(kind, memoryFile, memory) {
    const game = await startStandIn(kind, memoryFile, `page-${kind}`);
    const other = await startStandIn(kind, memoryFile, `cli-${kind}`);
    const page = await newPage();
    try {
        await connectTo(page, game.port);
        await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled ||
            document.querySelector('#dialog').open, { timeout: 15000 });
        check(!(await dialogOpen(page)), `${kind}: the game opens (${await page.$eval('#dialog', (d) => d.textContent)})`);
        const device = { fxpak: 'SD2SNES COM3', sni: 'FX Pak Pro' }[kind] ?? 'EMU RetroArch';
        const title = await page.title();
        check(title.startsWith(`ARDENTIDE on ${device} - `), `${kind}: the title names the game and device (${title})`);
        const shown = JSON.parse(execFileSync(cli, ['show', '--json', demoArg], { encoding: 'utf8' })).txtMoney;
        const money = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(money === String(shown), `${kind}: the page shows the game's money ${shown} (${money})`);
        for (const e of LIVE_EDITS)
            await edit(page, e);
        await page.click('[data-action=save]');
        await page.waitForFunction(() => /^Saved into/.test(document.querySelector('#status').textContent) ||
            document.querySelector('#dialog').open, { timeout: 15000 });
        const status = await statusText(page);
        check(status === `Saved into ARDENTIDE on ${device}.`, `${kind}: the status says saved (${status}; ` +
            `${await page.$eval('#dialog', (d) => (d.open ? d.textContent : ''))})`);
        check(!(await page.title()).includes('*'), `${kind}: after the save no edit is left to save`);
        execFileSync(cli, ['set', `usb2snes://127.0.0.1:${other.port}`, ...LIVE_EDITS.map(assignment)],
            { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, XDG_DATA_HOME: scratch } });
        const pageMemory = await readFile(game.dump);
        const cliMemory = await readFile(other.dump);
        check(Buffer.compare(pageMemory, cliMemory) === 0 && Buffer.compare(pageMemory, memory) !== 0,
            `${kind}: the game holds what ardentide-cli set writes (first difference at ` +
            `${firstDifference(pageMemory, cliMemory)})`);
        const writes = (await game.events()).filter((e) => e.event === 'wram');
        const ways = [...new Set(writes.map((e) => e.via))].join();
        check(ways === (kind === 'fxpak' ? 'cmd' : 'direct'),
            `${kind}: the memory is written ${kind === 'fxpak' ? 'only through the routine' : 'directly'} (${ways})`);
        // Revert reads the game anew: it shows what the game holds now.
        await edit(page, { control: 'txtMoney', type: '11' });
        await page.click('[data-action=revert]');
        await page.waitForFunction(() => !document.title.includes('*'), { timeout: 15000 });
        const reverted = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(reverted === '54321', `${kind}: Revert shows the game's money as saved (${reverted})`);
    } finally {
        await closePage(page);
        await game.stop();
        await other.stop();
    }
}

// A server that fails: on the load, nothing opens and the page says why; on a save whose writes
// began, the page says what was written, offers the memory as it was, and says nothing was saved.
async function checkGameFailures(memoryFile, memory) {
    const failures = [
        { kind: 'silent', at: 'load', said: /^Cannot load "usb2snes:\/\/127\.0\.0\.1:\d+\/EMU%20RetroArch": the usb2snes server on 127\.0\.0\.1:\d+ gave no answer to the read of F50000-F507FF\.$/ },
        // A server that does not trust the page's origin yet closes the connection as it opens.
        { kind: 'emulator', extra: ['--trusted-origin', 'http://localhost'], at: 'load',
            said: /^Cannot load "usb2snes:\/\/127\.0\.0\.1:\d+": the usb2snes server on 127\.0\.0\.1:\d+ cannot be reached: it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server's window \(QUsb2Snes asks once\), then Connect again\.$/ },
        { kind: 'closewrite', at: 'save', said: /^Cannot save to "usb2snes:\/\/127\.0\.0\.1:\d+\/EMU%20RetroArch": .*closed the connection.* The game's memory as it was is offered as a download, ARDENTIDE-memory\.bak; "ardentide-cli restore usb2snes:\/\/127\.0\.0\.1:\d+\/EMU%20RetroArch ARDENTIDE-memory\.bak" puts it back\.$/ },
    ];
    for (const f of failures) {
        const game = await startStandIn(f.kind, memoryFile, `fail-${f.kind}`, 0, f.extra ?? []);
        const page = await newPage();
        try {
            await connectTo(page, game.port);
            if (f.at === 'save') {
                await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled,
                    { timeout: 15000 });
                await edit(page, { control: 'txtMoney', type: '54321' });
                await page.click('[data-action=save]');
            }
            await page.waitForSelector('#dialog[open][data-kind=error]', { timeout: 15000 });
            const said = await page.$eval('#dialogText', (t) => t.textContent);
            check(f.said.test(said), `${f.kind}: the page says what failed (${said})`);
            if (f.at === 'load') {
                await pressDialogButton(page, 'button');
                check(await page.$eval('[data-action=save]', (b) => b.disabled), `${f.kind}: nothing opened`);
            } else {
                const before = await downloadsSoFar(page);
                await pressDialogButton(page, '[data-action=download-memory]');
                let got = null;
                for (const deadline = Date.now() + 15000; !got && Date.now() < deadline;) {
                    got = await nextDownload(page, before);
                    if (!got)
                        await new Promise((r) => setTimeout(r, 50));
                }
                check(got?.name === 'ARDENTIDE-memory.bak' && got.bytes.length > memory.length &&
                    Buffer.compare(got.bytes.subarray(got.bytes.length - memory.length), memory) === 0,
                `${f.kind}: the download is the game's memory as it was (${got?.name}, ${got?.bytes.length} bytes)`);
                await pressDialogButton(page, 'button[value=ok]');
                const status = await statusText(page);
                check(!/Saved/.test(status), `${f.kind}: nothing is reported as saved (${status})`);
                check((await page.title()).includes('*'), `${f.kind}: the edits are still to save`);
            }
        } finally {
            await closePage(page);
            await game.stop();
        }
    }
}

// Another game started on the same device between the load and the save takes nothing: the page
// says so, and the edits stay to be saved into the game loaded.
async function checkOtherGame(memoryFile, memory) {
    let game = await startStandIn('fxpak', memoryFile, 'loaded-game');
    const page = await newPage();
    try {
        await connectTo(page, game.port);
        await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled,
            { timeout: 15000 });
        const port = game.port;
        await game.stop();
        game = await startStandIn('fxpak', memoryFile, 'other-game', port, ['--rom-name', 'ANOTHER']);
        await edit(page, { control: 'txtMoney', type: '54321' });
        await page.click('[data-action=save]');
        await page.waitForSelector('#dialog[open][data-kind=error]', { timeout: 15000 });
        const said = await page.$eval('#dialogText', (t) => t.textContent);
        check(/the game running is not the one loaded \("ARDENTIDE \(ROM checksum 0000\)" was loaded, "ANOTHER \(ROM checksum 0000\)" runs now\)/.test(said),
            `another game: the page says the game is not the one loaded (${said})`);
        await pressDialogButton(page, 'button');
        check(Buffer.compare(await readFile(game.dump), memory) === 0, 'another game: nothing is written into it');
        check((await page.title()).includes('*'), 'another game: the edits are still to save');
    } finally {
        await closePage(page);
        await game.stop();
    }
}

// The real QUsb2Snes (built from ../shared/peers/qusb2snes into the build tree, as the desktop's
// test builds it) trusts a page from http://localhost and closes the connection of a page from
// any other origin as it opens: the page reaches it from there (a server with no device, since
// no emulator runs here), and from 127.0.0.1 says that the server does not trust it yet.
async function checkRealServerTrust() {
    const script = resolve(sharedArg ?? join(here, '../../../shared/fixtures'), '../peers/qusb2snes/build');
    if (!existsSync(script)) {
        if (process.env.ARDENTIDE_REQUIRE_QUSB2SNES)
            check(false, `QUsb2Snes's source is absent (${script})`);
        else
            console.log(`case skipped: QUsb2Snes's source is absent (${script})`);
        return;
    }
    // The desktop's tests build into the same folder, maybe at this moment: one build at a time.
    const out = resolve(cli, '../../../qusb2snes');
    const program = execFileSync('flock', [`${out}.lock`, script, out], { encoding: 'utf8' })
        .trim().split('\n').at(-1);
    const home = await mkdtemp(join(scratch, 'qusb2snes-'));
    const port = await new Promise((ready) => {
        const probe = createNetServer().listen(0, '127.0.0.1', () => {
            const { port: free } = probe.address();
            probe.close(() => ready(free));
        });
    });
    await mkdir(join(home, '.config/nyo.fr'), { recursive: true });
    await writeFile(join(home, '.config/nyo.fr/QUsb2Snes.conf'), `[General]\nlisten=127.0.0.1\nport=${port}\n`);
    const child = spawn(program, ['-retroarch'], { stdio: 'ignore', env: { ...process.env, HOME: home,
        XDG_CONFIG_HOME: join(home, '.config'), QT_QPA_PLATFORM: 'offscreen' } });
    standInSockets.push(`ws://127.0.0.1:${port}/`, `http://127.0.0.1:${port}/`);
    let trusted = null;
    try {
        for (const deadline = Date.now() + 15000; Date.now() < deadline;) {
            const listening = await new Promise((done) => {
                const socket = connectNet(port, '127.0.0.1', () => { socket.destroy(); done(true); });
                socket.on('error', () => done(false));
            });
            if (listening)
                break;
            await new Promise((r) => setTimeout(r, 100));
        }
        try {
            trusted = await serveSite(site, 80);
        } catch (error) {
            console.log(`case skipped in part: the page cannot be served at http://localhost (${error.code})`);
        }
        const cases = [
            { origin: server.origin, said: /cannot be reached: it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server's window \(QUsb2Snes asks once\), then Connect again\.$/ },
            ...(trusted ? [{ origin: trusted.origin, said: /has no device; connect the cartridge or start the emulator, then try again\.$/ }] : []),
        ];
        for (const c of cases) {
            const page = await openPage(c.origin);
            try {
                await connectTo(page, port);
                await page.waitForSelector('#dialog[open][data-kind=error]', { timeout: 15000 });
                const said = await page.$eval('#dialogText', (t) => t.textContent);
                check(c.said.test(said), `QUsb2Snes, the page from ${c.origin}: ${said}`);
                await pressDialogButton(page, 'button');
            } finally {
                await closePage(page);
            }
        }
    } finally {
        child.kill('SIGTERM');
        await trusted?.stop();
    }
}

// Following the game: money changed in its memory by another program (ardentide-cli set
// through the same server) appears within a few seconds, marked a moment; an HP the player typed
// and has not saved stays as typed, marked with what the game holds; a server that stops
// answering stops the following, and the values stay.
async function checkFollow(memoryFile) {
    const game = await startStandIn('emulator', memoryFile, 'follow');
    let running = true;
    const page = await newPage();
    try {
        await connectTo(page, game.port);
        await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled ||
            document.querySelector('#dialog').open, { timeout: 15000 });
        const toggle = await page.$eval('#followToggle', (t) => ({ on: t.checked, shown: !t.closest('label').hidden,
            caption: t.closest('label').textContent }));
        check(toggle.on && toggle.shown && toggle.caption === 'Follow the Game',
            `follow: the toggle is shown and on for a running game (${JSON.stringify(toggle)})`);
        await edit(page, { control: 'txtHPL.2', type: '777' });
        execFileSync(cli, ['set', `usb2snes://127.0.0.1:${game.port}`, 'txtMoney=4242', 'txtHPL.2=555'],
            { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, XDG_DATA_HOME: scratch } });
        await showTab(page, tabOf('txtMoney'));
        const moved = await page.waitForFunction(() => {
            const money = document.querySelector('[data-control=txtMoney]');
            return money.value === '4242' && money.classList.contains('followed');
        }, { timeout: 8000 }).then(() => true, () => false);
        check(moved, `follow: the game's new money is shown, marked (${await page.$eval('[data-control=txtMoney]',
            (c) => `${c.value} ${c.className}`)})`);
        const hp = await page.$eval('[data-control="txtHPL.2"]', (c) => ({ value: c.value,
            kept: c.classList.contains('followed-kept'), title: c.title }));
        check(hp.value === '777' && hp.kept && hp.title.includes('555'),
            `follow: the HP the player typed stays, its title saying what the game holds (${JSON.stringify(hp)})`);
        const said = await statusText(page);
        check(said.includes('yours stay') && said.includes('555'), `follow: the status says what the game holds (${said})`);
        check((await page.title()).includes('*'), 'follow: the typed HP is still an edit to save');
        const unmarked = await page.waitForFunction(() =>
            !document.querySelector('[data-control=txtMoney]').classList.contains('followed'),
        { timeout: 6000 }).then(() => true, () => false);
        check(unmarked, 'follow: the mark of a moved value goes after a moment');
        // Unticked, the page leaves the game's money as shown; ticked again, it follows anew.
        await page.click('#followToggle');
        execFileSync(cli, ['set', `usb2snes://127.0.0.1:${game.port}`, 'txtMoney=1111'],
            { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, XDG_DATA_HOME: scratch } });
        await new Promise((done) => setTimeout(done, 3000));
        const off = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(off === '4242', `follow: unticked, the page does not follow (${off})`);
        await page.click('#followToggle');
        const again = await page.waitForFunction(() =>
            document.querySelector('[data-control=txtMoney]').value === '1111', { timeout: 8000 })
            .then(() => true, () => false);
        check(again, 'follow: ticked again, the page follows the game anew');
        await game.stop();
        running = false;
        const stopped = await page.waitForFunction(() =>
            /^Stopped following the game/.test(document.querySelector('#status').textContent),
        { timeout: 20000 }).then(() => true, () => false);
        check(stopped, `follow: a server that stops answering stops the following (${await statusText(page)})`);
        const kept = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(kept === '1111' && !(await dialogOpen(page)), `follow: the values stay, no dialog (${kept})`);
    } finally {
        await closePage(page);
        if (running)
            await game.stop();
    }
}

async function checkGames() {
    const demo = await readFile(demoArg);
    const memory = demo.subarray(ZSNES_WORK_MEMORY_AT, ZSNES_WORK_MEMORY_AT + WORK_MEMORY_SIZE);
    const memoryFile = join(scratch, 'demo.wram');
    await writeFile(memoryFile, memory);
    // sni: a cartridge behind a server that writes its work memory itself, written directly.
    for (const kind of ['emulator', 'fxpak', 'sni']) {
        console.log(`case: a game behind a usb2snes server (${kind})`);
        await checkGame(kind, memoryFile, memory);
    }
    console.log('case: a running game followed');
    await checkFollow(memoryFile);
    await checkGameFailures(memoryFile, memory);
    await checkOtherGame(memoryFile, memory);
    console.log('case: the real QUsb2Snes and the page\'s origin');
    await checkRealServerTrust();
}

// The page from http://localhost edits the game behind the real QUsb2Snes on port: it shows
// the money the command-line tool reads through the same server, and says the edits are saved.
const QUSB2SNES_EDITS = [
    { control: 'txtMoney', type: '654321' },
    { control: 'cboWEAP.0', pick: 130 },
    { control: 'txtName.0', type: 'Quill' },
];
async function editThroughRealServer(port) {
    const trusted = await serveSite(site, 80);
    standInSockets.push(`ws://127.0.0.1:${port}/`, `http://127.0.0.1:${port}/`);
    const page = await openPage(trusted.origin);
    try {
        await connectTo(page, port);
        await page.waitForFunction(() => !document.querySelector('[data-action=save]').disabled ||
            document.querySelector('#dialog').open, { timeout: 30000 });
        check(!(await dialogOpen(page)), `QUsb2Snes: the game opens (${await page.$eval('#dialog', (d) => d.textContent)})`);
        const shown = JSON.parse(execFileSync(cli, ['show', '--json', `usb2snes://127.0.0.1:${port}`],
            { encoding: 'utf8' })).txtMoney;
        const money = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(money === String(shown), `QUsb2Snes: the page shows the game's money ${shown} (${money})`);
        for (const e of QUSB2SNES_EDITS)
            await edit(page, e);
        await page.click('[data-action=save]');
        await page.waitForFunction(() => /^Saved into/.test(document.querySelector('#status').textContent) ||
            document.querySelector('#dialog').open, { timeout: 30000 });
        const status = await statusText(page);
        check(/^Saved into .+ on RetroArch .+\.$/.test(status), `QUsb2Snes: the status says saved (${status}; ` +
            `${await page.$eval('#dialog', (d) => (d.open ? d.textContent : ''))})`);
        check(!(await page.title()).includes('*'), 'QUsb2Snes: after the save no edit is left to save');
        console.log(`SET ${QUSB2SNES_EDITS.map(assignment).join(' ')}`);
    } finally {
        await closePage(page);
        await trusted.stop();
    }
}

// ---- Offline, and an update of the site ---------------------------------------------------------

// The site's version and files, as scripts/web wrote them into its worker.
async function workerOf(folder) {
    const text = await readFile(join(folder, 'sw.js'), 'utf8');
    const version = /const VERSION = '([^']*)'/.exec(text)?.[1];
    let files = [];
    try {
        files = JSON.parse(`[${/const SITE_FILES = \[([^\]]*)\]/.exec(text)?.[1].replace(/'/g, '"')}]`);
    } catch {
        // no list written in: the checks below say so
    }
    return { text, version, files };
}

async function keptCaches(page) {
    return page.evaluate(async () => {
        const kept = {};
        for (const name of await caches.keys())
            kept[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
        return kept;
    });
}

// Asks the browser to look for a new worker now: 'installed' (it waits for the old version's
// pages to close), 'redundant' (its install failed), or 'none'.
async function lookForUpdate(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => undefined);
        const worker = registration.installing;
        if (!worker)
            return registration.waiting ? 'installed' : 'none';
        if (worker.state !== 'installing')
            return worker.state;
        return new Promise((done) => worker.addEventListener('statechange', () => {
            if (worker.state !== 'installing')
                done(worker.state);
        }));
    });
}

// The site as the worker keeps it: whole, in the cache of its version, for a visit offline; an
// update that misses a file changes nothing; one that installs waits until the old version's pages
// are closed (a page already open goes on with its own version's files), then replaces the old
// cache, and the page offline is the new version's.
async function checkOfflineAndUpdate() {
    const folder = join(scratch, 'site');
    await cp(site, folder, { recursive: true });
    const local = await serveSite(folder);
    const first = await workerOf(folder);
    check(/^[0-9a-f]{16}$/.test(first.version ?? ''), `the worker names the site's version (${first.version})`);
    const cacheOf = (version) => `ardentide-site-${version}`;
    const pathsOf = (files) => files.map((f) => (f === './' ? '/' : `/${f}`)).sort();
    let page = await openPage(local.origin);
    try {
        // The first visit loads the site itself; the next is the worker's.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload({ waitUntil: 'load' });
        await page.waitForSelector('html[data-ready]', { timeout: 20000 });
        check(await page.evaluate(() => navigator.serviceWorker.controller !== null),
            'the worker serves the page\'s next visit');
        let kept = await keptCaches(page);
        check(Object.keys(kept).join() === cacheOf(first.version) &&
            JSON.stringify(kept[cacheOf(first.version)].sort()) === JSON.stringify(pathsOf(first.files)),
        `once installed, one cache holds the whole site (${Object.keys(kept)}: ${Object.values(kept)[0]?.length} files)`);
        check(first.files.includes('ardentide-engine.wasm') && first.files.includes('app.js') &&
            first.files.includes('lang/ja.json'), 'the worker lists the site\'s files');

        // A new version of the page, which the server cannot give whole: its install fails.
        const marker = '\n// the next version\n';
        const oldApp = await readFile(join(folder, 'app.js'), 'utf8');
        const newApp = oldApp + marker;
        const hashOf = (text) => createHash('sha256').update(text).digest('hex');
        check(first.text.includes(`'app.js': '${hashOf(oldApp)}'`), 'the worker lists each file\'s hash');
        await writeFile(join(folder, 'app.js'), newApp);
        await writeFile(join(folder, 'sw.js'), first.text.replace(first.version, 'a'.repeat(16))
            .replace(hashOf(oldApp), hashOf(newApp)));
        const japanese = await readFile(join(folder, 'lang/ja.json'));
        await rm(join(folder, 'lang/ja.json'));
        const failed = await lookForUpdate(page);
        kept = await keptCaches(page);
        check(failed === 'redundant' && Object.keys(kept).join() === cacheOf(first.version),
            `an update missing a file is not installed, the old version stays (${failed}: ${Object.keys(kept)})`);

        // One whose file arrives, but not as the version lists it (a stale copy on the way).
        await writeFile(join(folder, 'lang/ja.json'), japanese);
        await writeFile(join(folder, 'app.js'), oldApp);
        const stale = await lookForUpdate(page);
        kept = await keptCaches(page);
        check(stale === 'redundant' && Object.keys(kept).join() === cacheOf(first.version),
            `an update with a file not as listed is not installed (${stale}: ${Object.keys(kept)})`);

        // Whole, it installs and waits: the page open goes on with its version's files.
        await writeFile(join(folder, 'app.js'), newApp);
        const installed = await lookForUpdate(page);
        check(installed === 'installed', `the whole update installs and waits (${installed})`);
        const appSeen = await page.evaluate(async () => (await fetch('app.js')).text());
        check(!appSeen.includes('the next version'),
            'a page of the old version gets the old version\'s files while the new one waits');
        await closePage(page);
        page = null;

        // With no page of the old version open, the new one takes over and drops the old cache.
        page = await openPage(local.origin);
        await page.waitForFunction(async (name) => {
            const names = await caches.keys();
            return names.length === 1 && names[0] === name;
        }, { timeout: 20000, polling: 200 }, cacheOf('a'.repeat(16)));
        await page.reload({ waitUntil: 'load' });
        await page.waitForSelector('html[data-ready]', { timeout: 20000 });

        // Offline: the page and its engine, of the new version, from its cache.
        await local.stop();
        await page.reload({ waitUntil: 'load' });
        await page.waitForSelector('html[data-ready]', { timeout: 20000 });
        const appOffline = await page.evaluate(async () => (await fetch('app.js')).text());
        check(appOffline.includes('the next version'), 'offline, the page is the new version');
        await openState(page, demoArg);
        const money = await page.$eval('[data-control=txtMoney]', (c) => c.value);
        check(money !== '', `offline, the page opens a state (txtMoney ${money})`);
    } catch (error) {
        check(false, `the page works offline after a visit, and updates whole: ${error.message}`);
    } finally {
        if (page)
            await closePage(page);
        await local.stop().catch(() => undefined);
    }
}

async function checkEverything() {
    const cases = [{ file: resolve(demoArg) }];
    const fixtures = sharedArg ? resolve(sharedArg) : '';
    if (fixtures && existsSync(fixtures)) {
        for (const name of (await readdir(fixtures)).sort()) {
            const file = join(fixtures, name);
            const shown = showState(file);
            if (shown.status !== 0)
                continue; // an archive of several states: the archive of two below stands for it
            cases.push({ file, otherGame: shown.otherGame });
        }
        const archive = await makeArchiveOfTwo(scratch, fixtures);
        cases.push({ file: archive, entry: 'Quick/Slot 1.bst',
            otherGame: showState(archive, 'Quick/Slot 1.bst').otherGame });
    } else {
        const reason = `${fixtures || '../shared/fixtures'} is absent: only the demo state is opened`;
        if (process.env.ARDENTIDE_REQUIRE_SHARED) {
            console.error(`FAIL: ${reason} (ARDENTIDE_REQUIRE_SHARED is set)`);
            process.exitCode = 1;
        } else {
            console.log(`NOTE: ${reason}`);
        }
    }
    for (const c of cases) {
        console.log(`case: ${basename(c.file)}${c.entry ? ` [${c.entry}]` : ''}`);
        await editAndCompare(c.file, c);
    }
    // The item list on the demo state and on the first real state: entries put and emptied
    // through its dialog, against set of the same entries.
    for (const c of cases.slice(0, 2)) {
        console.log(`case: ${basename(c.file)}, the item list`);
        await editAndCompare(c.file, { ...c, edits: ITEM_LIST_EDITS });
    }
    await checkDownloadSaidOnce();
    await checkGames();
    await checkAccessibleNames();
    await checkPhone();
    await checkOpenFolder();
    if (FIREFOX) {
        console.log('NOTE: the File System Access API is chromium\'s: the writes in place and ' +
            'the changed file are tried there');
    } else {
        await checkFailedWrite();
        await checkChangedOnDisk();
    }
    await checkOfflineAndUpdate();
}

try {
    if (process.env.ARDENTIDE_PAGE_QUSB2SNES_PORT)
        await editThroughRealServer(Number(process.env.ARDENTIDE_PAGE_QUSB2SNES_PORT));
    else
        await checkEverything();
    check(foreign.length === 0, `no request to another origin (${foreign.join(', ')})`);
    check(refused.length === 0, `nothing refused by the Content-Security-Policy (${refused.join(' | ')})`);
} catch (error) {
    failures.push(error.stack || String(error));
    console.error(error);
} finally {
    await browser.close();
    await server.stop().catch(() => undefined);
    await rm(downloads, { recursive: true, force: true });
    await rm(scratch, { recursive: true, force: true });
}

if (failures.length) {
    console.error(`${failures.length} check(s) failed`);
    process.exit(1);
}
if (process.exitCode !== 1)
    console.log('page test passed');
