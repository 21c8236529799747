// The engine compiled to WebAssembly (build-web/site, built by scripts/web) against ardentide-cli,
// case by case: what `show --json` prints equals what the page's engine opens, `set` of a table
// of edits writes the same bytes as the engine's save of the same changes (and the same notes),
// and a file that cannot be read fails with the same report.
//
//   node engine_test.mjs --site DIR --cli PATH --source DIR --group show|set|fail
//
// Without a built engine the test is skipped (exit 77), unless ARDENTIDE_REQUIRE_WEB=1: then it
// fails. The emulators' real states come from ../shared/fixtures beside the source folder; where
// that is absent their cases are skipped, saying why, unless ARDENTIDE_REQUIRE_SHARED=1.

import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readdirSync, readFileSync, rmSync,
        writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';
import {parseArgs} from 'node:util';

const {values: options} = parseArgs({
    options: {
        site: {type: 'string'},
        cli: {type: 'string'},
        source: {type: 'string'},
        group: {type: 'string'},
    },
});

const kSkipped = 77;
const siteEngine = path.join(options.site, 'engine.js');
if (!existsSync(siteEngine) || !existsSync(path.join(options.site, 'ardentide-engine.wasm'))) {
    const why = `no WebAssembly engine in ${options.site}: run scripts/web --build-only ` +
                '(it needs emscripten, and npm ci in web/)';
    if (process.env.ARDENTIDE_REQUIRE_WEB === '1') {
        console.error(`FAILED: ${why} (ARDENTIDE_REQUIRE_WEB=1)`);
        process.exit(1);
    }
    console.log(`SKIPPED: ${why}`);
    process.exit(kSkipped);
}
const {loadEngine} = await import(pathToFileURL(siteEngine).href);
const engine = await loadEngine(pathToFileURL(options.site + path.sep));

// The emulators' real states, by name (any other state put there is taken too).
const kSharedStates = [
    'bsnes-v115-slot1.bst', 'bsnes-v115.bsz', 'mesen2.mss', 'other-game-snes9x.000',
    'other-game-zsnes-v143.zst', 'retroarch-bsnes-mercury.state',
];
const sharedDir = path.resolve(options.source, '..', 'shared', 'fixtures');
const sharedNames = [...new Set([
    ...kSharedStates, ...(existsSync(sharedDir) ? readdirSync(sharedDir) : []),
])].sort();

// The file's path, or a reason to skip (throws where the fixtures are required).
function sharedFixture(name) {
    const file = path.join(sharedDir, name);
    if (existsSync(file))
        return {file};
    if (process.env.ARDENTIDE_REQUIRE_SHARED)
        throw new Error(`${file} is missing (ARDENTIDE_REQUIRE_SHARED is set)`);
    return {skip: `${file} is absent: the emulators' real states are not here`};
}

const demo = path.join(options.source, 'demo', 'demo.zst');

// Every state opened as a whole: the demo and each real one (an archive: each of its states).
function states() {
    const list = [{name: 'demo.zst', file: demo}];
    for (const name of sharedNames)
        list.push({name, ...sharedFixture(name)});
    return list;
}

// A report in English as written, its values put in (as the engine's English() does).
function english(report) {
    const values = report.values.map((v) => (typeof v === 'string' ? v : english(v)));
    // %1 to %99, in one pass from the left; one without a value stays.
    return report.text.replace(/%(\d\d?)/g, (all, digits) => {
        const n = Number(digits);
        return n >= 1 && n <= values.length ? values[n - 1] : all;
    });
}

// The command line's message lines, as it escapes them.
function message(text) {
    return 'ardentide-cli: ' + text.replace(/[\x00-\x1f\x7f]/g,
        (c) => '\\x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'));
}

function runCli(args, cwd) {
    const run = spawnSync(path.resolve(options.cli), ['--lang', 'en', ...args], {cwd, encoding: 'utf8'});
    if (run.error)
        throw run.error;
    const lines = (text) => text.split('\n').filter((line) => line !== '');
    return {status: run.status, out: run.stdout, err: lines(run.stderr)};
}

// A folder of its own holding a copy of the file under name, for each command-line run.
function copyInto(name, bytes) {
    const dir = mkdtempSync(path.join(tmpdir(), 'ardentide-web-'));
    writeFileSync(path.join(dir, name), bytes);
    return dir;
}

function openBoth(name, bytes, entry = '') {
    const dir = copyInto(name, bytes);
    try {
        const args = ['show', '--json', name];
        if (entry)
            args.push('--entry', entry);
        const cli = runCli(args, dir);
        return {cli, web: engine.open(bytes, name, entry)};
    } finally {
        rmSync(dir, {recursive: true, force: true});
    }
}

// The lines a load prints before its result: the warnings.
function openWarnings(opened) {
    return [opened.warning, opened.otherGame].filter((r) => r).map((r) => message(english(r)));
}

// An archive is opened state by state, each named as --entry names it; any other file whole.
function entriesOf(name, bytes) {
    const opened = engine.open(bytes, name);
    return opened.entries.length === 0 ? [''] : opened.entries;
}

if (options.group === 'show') {
    test('show --json equals the values the engine opens', async (t) => {
        for (const state of states()) {
            await t.test(state.name, (t) => {
                if (state.skip)
                    return t.skip(state.skip);
                const bytes = new Uint8Array(readFileSync(state.file));
                for (const entry of entriesOf(state.name, bytes)) {
                    const {cli, web} = openBoth(state.name, bytes, entry);
                    assert.equal(cli.status, 0, cli.err.join('\n'));
                    assert.ok(web.ok, JSON.stringify(web));
                    assert.deepEqual(web.values, JSON.parse(cli.out), `${state.name} ${entry}`);
                    assert.deepEqual(openWarnings(web), cli.err);
                }
            });
        }
    });
}

if (options.group === 'show') {
    // The page's item lists narrow through the engine's own search: part of a label in any
    // case, the lists of the catalogue marked as such in the table of fields.
    test('items are found by part of their name, in the catalogue\'s lists', () => {
        const fields = new Map(engine.fields().map((f) => [f.name, f]));
        const labels = fields.get('cboWEAP').entries;
        const cases = [
            ['excal', ['139-Excalibur']],
            ['EXCALIBUR', ['139-Excalibur']],
            ['no such item', []],
        ];
        for (const [text, want] of cases)
            assert.deepEqual(engine.itemsContaining(text).map((i) => labels[i]), want, text);
        const mithril = engine.itemsContaining('mithril').map((i) => labels[i]);
        assert.ok(mithril.length > 1 && mithril.every((l) => /mithril/i.test(l)), mithril.join());
        assert.equal(engine.itemsContaining('').length, labels.length);
        for (const [name, items] of [['cboWEAP', true], ['cboHEAD', true], ['itemList', true],
            ['cboCharacter', false], ['cboAge', false], ['txtMoney', false]])
            assert.equal(fields.get(name).items, items, name);
    });
}

if (options.group === 'show') {
    test('compare finds what diff --json finds', async (t) => {
        const demoBytes = new Uint8Array(readFileSync(demo));
        for (const state of states()) {
            await t.test(state.name, (t) => {
                if (state.skip)
                    return t.skip(state.skip);
                const bytes = new Uint8Array(readFileSync(state.file));
                const entry = entriesOf(state.name, bytes)[0];
                const dir = copyInto(state.name, bytes);
                try {
                    writeFileSync(path.join(dir, 'demo.zst'), demoBytes);
                    const cli = runCli(['diff', '--json', 'demo.zst', state.name,
                        ...(entry ? ['--entry', entry] : [])], dir);
                    assert.ok(engine.open(demoBytes, 'demo.zst').ok);
                    const {ok, ...difference} = engine.compare(bytes, state.name, entry);
                    assert.ok(ok);
                    assert.deepEqual(difference, JSON.parse(cli.out));
                } finally {
                    rmSync(dir, {recursive: true, force: true});
                }
            });
        }
    });
}

// Edits touching every codec, as `set` takes them: [control, element or null, value]. A list
// takes its entry's index.
const kEdits = {
    'time, money, food, era, battles': [['txtTimeH', null, '12'], ['txtTimeM', null, '34'],
        ['txtMoney', null, '1234567'], ['txtFood', null, '400'], ['cboAge', null, 2],
        ['txtBattles', null, '99']],
    'names and a picked character': [['txtName', 0, 'Zed'], ['cboCharacter', 1, 5],
        ['txtName', 3, 'Quincy']],
    'HP and TP with their copies, an enemy': [['txtHPL', 0, '999'], ['txtHPR', 0, '1500'],
        ['txtTPL', 1, '50'], ['txtTPR', 1, '120'], ['txtEnemyHPL', 0, '10'],
        ['txtEnemyHPR', 1, '77']],
    'statistics and experience': [['txtLevel', 0, '42'], ['txtATK', 0, '200'],
        ['txtCON', 1, '77'], ['txtAGL', 2, '5'], ['txtLUC', 3, '9'], ['txtACY', 4, '123'],
        ['txtExp', 0, '1234567']],
    'equipment of both banks': [['cboWEAP', 0, 5], ['cboBODY', 1, 260], ['cboACC2', 4, 319],
        ['cboHEAD', 2, 0]],
    'treasures, every item, skill tables': [['cmdTres', null, 'ON'], ['optItem', null, 1],
        ['chkSkills', 0, 1], ['chkSkills', 3, 1]],
    'the item list cleared': [['optItem', null, 3]],
    'texts not stored as typed': [['txtMoney', null, 'abc'], ['txtFood', null, '99999'],
        ['txtLevel', 0, 'x9'], ['txtHPL', 1, '-4'], ['txtExp', 2, 'abc'],
        ['txtATK', 1, '300']],
    'nothing changed': [],
};

function assignment([control, element, value]) {
    return `${control}${element === null ? '' : '.' + element}=${value}`;
}

function edited(values, edits) {
    const copy = structuredClone(values);
    for (const [control, element, value] of edits) {
        if (element === null)
            copy[control] = value;
        else
            copy[control][element] = value;
    }
    return copy;
}

if (options.group === 'set') {
    test('set writes the bytes the engine saves', async (t) => {
        for (const state of states()) {
            await t.test(state.name, async (t) => {
                if (state.skip)
                    return t.skip(state.skip);
                const bytes = new Uint8Array(readFileSync(state.file));
                for (const entry of entriesOf(state.name, bytes)) {
                    for (const [caseName, edits] of Object.entries(kEdits)) {
                        const dir = copyInto(state.name, bytes);
                        try {
                            const opened = engine.open(bytes, state.name, entry);
                            assert.ok(opened.ok);
                            const args = ['set', state.name, ...edits.map(assignment)];
                            if (entry)
                                args.push('--entry', entry);
                            // Another game's state is written only at the player's word.
                            if (opened.otherGame)
                                args.push('--force');
                            const cli = runCli(args, dir);
                            const saved = engine.save(edited(opened.values, edits));
                            const label = `${state.name} ${entry}: ${caseName}`;
                            assert.equal(cli.status, 0, `${label}: ${cli.err.join('\n')}`);
                            assert.ok(saved.ok, `${label}: ${JSON.stringify(saved)}`);
                            const written = readFileSync(path.join(dir, state.name));
                            assert.ok(Buffer.compare(written, Buffer.from(saved.bytes)) === 0,
                                `${label}: the bytes differ`);
                            assert.equal(saved.nothingToSave, cli.out.startsWith('Nothing to save'),
                                label);
                            const notes = saved.notes.map((n) => message(english(n)));
                            assert.deepEqual([...openWarnings(opened), ...notes], cli.err, label);
                            // The file written reads the same in both. (The values after a
                            // save are the window's, which keeps a name the file does not show:
                            // compared by reading the file again.)
                            const shown = runCli(['show', '--json', state.name,
                                ...(entry ? ['--entry', entry] : [])], dir);
                            const again = engine.open(saved.bytes, state.name, entry);
                            assert.deepEqual(again.values, JSON.parse(shown.out), label);
                        } finally {
                            rmSync(dir, {recursive: true, force: true});
                        }
                    }
                }
            });
        }
    });

    test('a character picked through change shows as set shows it, and saves alike', () => {
        const bytes = new Uint8Array(readFileSync(demo));
        const dir = copyInto('demo.zst', bytes);
        try {
            const opened = engine.open(bytes, 'demo.zst');
            const changed = engine.change(opened.values, 'cboCharacter', 1, 5);
            assert.notEqual(changed.txtName[1], opened.values.txtName[1]);
            const cli = runCli(['set', 'demo.zst', 'cboCharacter.1=5'], dir);
            assert.equal(cli.status, 0, cli.err.join('\n'));
            const shown = JSON.parse(runCli(['show', '--json', 'demo.zst'], dir).out);
            assert.deepEqual(changed, shown);
            const saved = engine.save(changed);
            assert.ok(Buffer.compare(readFileSync(path.join(dir, 'demo.zst')),
                Buffer.from(saved.bytes)) === 0);
        } finally {
            rmSync(dir, {recursive: true, force: true});
        }
    });

    test('a save stands as the file only once it is written', () => {
        const bytes = new Uint8Array(readFileSync(demo));
        const dir = copyInto('demo.zst', bytes);
        try {
            const opened = engine.open(bytes, 'demo.zst');
            const values = edited(opened.values, [['txtMoney', null, '54321']]);
            const first = engine.save(values);
            assert.ok(first.ok && !first.nothingToSave, JSON.stringify(first));
            // Not written (the write failed): the file is still the one opened.
            assert.deepEqual(engine.compare(bytes, 'demo.zst').controls, []);
            const again = engine.save(values);
            assert.ok(again.ok && !again.nothingToSave, 'the edits are saved again');
            assert.ok(Buffer.compare(Buffer.from(again.bytes), Buffer.from(first.bytes)) === 0);
            engine.written();
            assert.deepEqual(engine.compare(bytes, 'demo.zst').controls.map((d) => d.control),
                ['txtMoney']);
            assert.equal(engine.save(values).nothingToSave, true);
            engine.written();

            // Saved into what the file holds now, as set saves into the file as it finds it.
            assert.equal(runCli(['set', 'demo.zst', 'txtFood=123'], dir).status, 0);
            const changed = new Uint8Array(readFileSync(path.join(dir, 'demo.zst')));
            assert.equal(runCli(['set', 'demo.zst', 'txtMoney=777'], dir).status, 0);
            const over = engine.save(edited(values, [['txtMoney', null, '777']]), {current: changed});
            assert.ok(over.ok && !over.nothingToSave, JSON.stringify(over));
            assert.ok(Buffer.compare(readFileSync(path.join(dir, 'demo.zst')),
                Buffer.from(over.bytes)) === 0);
        } finally {
            rmSync(dir, {recursive: true, force: true});
        }
    });

    test('the notes before a save are those of the save', () => {
        const bytes = new Uint8Array(readFileSync(demo));
        const opened = engine.open(bytes, 'demo.zst');
        const values = edited(opened.values, kEdits['texts not stored as typed']);
        const before = engine.notes(values).map(english);
        assert.ok(before.length > 0);
        assert.deepEqual(engine.save(values).notes.map(english), before);
    });
}

// Files that cannot be read, each with the report it must give.
function damagedFiles() {
    const files = [];
    const demoBytes = readFileSync(demo);
    files.push({name: 'empty.zst', bytes: new Uint8Array(0)});
    files.push({name: 'short.zst', bytes: demoBytes.subarray(0, 4000)});
    const gzip = new Uint8Array(600);
    gzip.set([0x1f, 0x8b, 0x08, 0x00]);
    gzip.fill(0x55, 10);
    files.push({name: 'damaged.000', bytes: gzip});
    for (const name of ['retroarch-bsnes-mercury.state', 'mesen2.mss', 'bsnes-v115-slot1.bst']) {
        const fixture = sharedFixture(name);
        if (fixture.skip) {
            files.push({name: 'cut-' + name, skip: fixture.skip});
            continue;
        }
        const whole = readFileSync(fixture.file);
        files.push({name: 'cut-' + name, bytes: whole.subarray(0, whole.length >> 1)});
        const scrambled = Buffer.from(whole);
        for (let i = 64; i < Math.min(scrambled.length, 4096); i += 3)
            scrambled[i] ^= 0xA5;
        files.push({name: 'scrambled-' + name, bytes: scrambled});
    }
    return files;
}

if (options.group === 'fail') {
    test('a file that cannot be read fails alike', async (t) => {
        for (const damaged of damagedFiles()) {
            await t.test(damaged.name, (t) => {
                if (damaged.skip)
                    return t.skip(damaged.skip);
                const {cli, web} = openBoth(damaged.name, damaged.bytes);
                if (cli.status === 0) {
                    // Read all the same (as a ZSNES state, with a warning): the values agree.
                    assert.ok(web.ok, JSON.stringify(web));
                    assert.deepEqual(web.values, JSON.parse(cli.out));
                    assert.deepEqual(openWarnings(web), cli.err);
                    return;
                }
                assert.equal(web.ok, false, `${damaged.name} opened in the engine only`);
                assert.deepEqual([message(english(web.error))], cli.err);
            });
        }
    });

    test('a file no layer recognises is saved only when told', () => {
        const noise = new Uint8Array(300000);
        for (let i = 0; i < noise.length; ++i)
            noise[i] = (i * 7919 + 13) & 0xff;
        const dir = copyInto('noise.zst', noise);
        try {
            const cli = runCli(['set', 'noise.zst', 'txtMoney=5'], dir);
            const opened = engine.open(noise, 'noise.zst');
            assert.ok(opened.ok && opened.warning);
            const refused = engine.save(edited(opened.values, [['txtMoney', null, '5']]));
            assert.equal(refused.ok, false);
            assert.notEqual(cli.status, 0);
            assert.equal(cli.err.at(-1),
                message(english(refused.error) + ' Give --force to write it anyway.'));
            const forced = runCli(['set', 'noise.zst', 'txtMoney=5', '--force'], dir);
            assert.equal(forced.status, 0, forced.err.join('\n'));
            const saved = engine.save(edited(opened.values, [['txtMoney', null, '5']]),
                {force: true});
            assert.ok(saved.ok);
            assert.ok(Buffer.compare(readFileSync(path.join(dir, 'noise.zst')),
                Buffer.from(saved.bytes)) === 0);
        } finally {
            rmSync(dir, {recursive: true, force: true});
        }
    });
}

// A running game behind a usb2snes server: the requests, the replies read, and the writes a save
// needs, against the protocol's own bytes.
if (options.group === 'live') {
    const settings = engine.liveSettings();
    const memory = new Uint8Array(settings.memoryLength);
    const game = 'ARDENTIDE';
    // A save's bytes as the engine gives them: a live memory file of the memory edited.
    const savedWith = (edits) => {
        const after = memory.slice();
        for (const [offset, value] of edits)
            after[offset] = value;
        return engine.liveFile(after, game);
    };

    test('the page reaches only this computer, and asks as the protocol does', () => {
        assert.deepEqual(settings.hosts, ['localhost', '127.0.0.1']);
        assert.deepEqual([settings.defaultPort, settings.legacyPort], [23074, 8080]);
        assert.throws(() => engine.liveRequests('example.com', 23074), /no server on example\.com/);
        const requests = engine.liveRequests('127.0.0.1', 23074, 'SD2SNES COM3');
        assert.equal(requests.source, 'usb2snes://127.0.0.1:23074/SD2SNES%20COM3');
        assert.deepEqual(JSON.parse(requests.attach),
            {Opcode: 'Attach', Space: 'SNES', Operands: ['SD2SNES COM3']});
        assert.deepEqual(JSON.parse(requests.appVersion), {Opcode: 'AppVersion', Space: 'SNES'});
    });

    test('the replies read: devices, information, and what is neither', () => {
        const server = '127.0.0.1:23074';
        assert.deepEqual(engine.liveDevices(server, '{"Results":["A","B"]}'), {ok: true, devices: ['A', 'B']});
        for (const reply of ['{"Results":[]}', '{"Results":[1]}', 'nonsense']) {
            const listed = engine.liveDevices(server, reply);
            assert.equal(listed.ok, false, reply);
            assert.match(english(listed.error), /^the usb2snes server on 127\.0\.0\.1:23074 /);
        }
        // A cartridge is read whole and written through its routine, unless its server writes
        // it itself; an emulator behind a bridge is read in pieces of 2048 bytes.
        const qusb = '{"Results":["QUsb2Snes-0.8.0"]}';
        const cases = [
            ['{"Results":["1.11.0","SD2SNES","ARDENTIDE","FEAT_CMD_UNLOCK"]}', qusb, true, 1],
            ['{"Results":["1.11.0","SD2SNES","ARDENTIDE"]}', '{"Results":["SNI-0.0.97"]}', false, 1],
            ['{"Results":["1.14.0","RetroArch","ARDENTIDE"]}', qusb, false, 64],
        ];
        for (const [reply, version, throughRoutine, reads] of cases) {
            const info = engine.liveInfo(server, reply, version);
            assert.equal(info.ok, true);
            assert.equal(info.rom, 'ARDENTIDE');
            assert.equal(info.throughRoutine, throughRoutine, reply + version);
            assert.equal(info.reads.length, reads, reply);
            assert.equal(info.reads.reduce((n, r) => n + r.length, 0), settings.memoryLength);
            assert.deepEqual(JSON.parse(info.reads[0].request),
                {Opcode: 'GetAddress', Space: 'SNES', Operands: ['F50000', (0x20000 / reads).toString(16).toUpperCase()]});
        }
        assert.equal(engine.liveInfo(server, '{"Results":["1.0","SD2SNES"]}').ok, false);
    });

    test('the game running is told by its ROM and header, and a save into another refused', () => {
        const reply = '{"Results":["1.11.0","SD2SNES","ARDENTIDE"]}';
        const info = engine.liveInfo('localhost:23074', reply, '{"Results":["QUsb2Snes-0.8.0"]}');
        assert.deepEqual(JSON.parse(info.header.request).Operands, ['7FC0', '20']);
        const header = new Uint8Array(32);
        header[0x1E] = 0x34;
        header[0x1F] = 0x12;
        assert.equal(engine.liveRunningGame(reply, header), 'ARDENTIDE (ROM checksum 1234)');
        assert.equal(engine.liveRunningGame(reply), 'ARDENTIDE');
        assert.equal(engine.liveInfo('localhost:23074', '{"Results":["1.14.0","RetroArch","A"]}').header, null);
        assert.match(english(engine.liveOtherGame('usb2snes://localhost:23074', 'A', 'B')),
            /^Cannot save to "usb2snes:\/\/localhost:23074": the game running is not the one loaded \("A" was loaded, "B" runs now\)/);
    });

    test('two reads agree where they are alike, not where every byte differs', () => {
        assert.equal(engine.liveAgree(memory, memory.slice()), true);
        assert.equal(engine.liveAgree(memory, memory.map((b) => b ^ 0xFF)), false);
    });

    test('a cartridge is written through the routine, its first byte put last', () => {
        const plan = engine.livePlan(memory, savedWith([[0x10, 0xAB]]), true, true);
        assert.equal(plan.messages.length, 2);
        const [message, start] = plan.messages;
        // PHP placeholder, SEP #$20, PHA, XBA, PHA; LDA #$AB, STA.l $7E0010; LDA #0,
        // STA.l $002C00; PLA, XBA, PLA, PLP, JMP ($FFEA); then PHP over the placeholder.
        const routine = [0x00, 0xE2, 0x20, 0x48, 0xEB, 0x48, 0xA9, 0xAB, 0x8F, 0x10, 0x00, 0x7E,
            0xA9, 0x00, 0x8F, 0x00, 0x2C, 0x00, 0x68, 0xEB, 0x68, 0x28, 0x6C, 0xEA, 0xFF, 0x08];
        assert.equal(message.space, 'CMD');
        assert.deepEqual(message.operands, ['2C00', (routine.length - 1).toString(16).toUpperCase()]);
        assert.deepEqual(start.operands, ['2C00', '1']);
        assert.deepEqual(JSON.parse(message.request).Operands, message.operands);
        assert.deepEqual([...message.data[0], ...start.data[0]], routine);
        assert.deepEqual([message.waitFirst, start.waitFirst], [true, false]);
        // Sent is not written: a routine counts once the next upload or the read back saw it ran.
        assert.deepEqual([message.whole, start.whole], [0, 0]);
        assert.deepEqual(JSON.parse(plan.wait), {Opcode: 'GetAddress', Space: 'CMD', Operands: ['2C00', '1']});
        assert.deepEqual(JSON.parse(plan.readBack[0].request).Operands, ['F50010', '1']);
    });

    test('writes are cut into messages the server takes, and each says what it completes', () => {
        const many = Array.from({length: 3000}, (_, i) => [0x100 + i, 1]);
        const cases = [
            {throughRoutine: false, space: 'SNES', messages: 7, whole: [0, 0, 0, 0, 0, 1, 2]},
            {throughRoutine: true, space: 'CMD'},
        ];
        for (const c of cases) {
            const plan = engine.livePlan(memory, savedWith([...many, [0x5000, 2]]), c.throughRoutine,
                c.throughRoutine);
            assert.equal(plan.changes, 2);
            // One vector per PutAddress, its data one message no longer than the server keeps.
            for (const message of plan.messages) {
                assert.equal(message.space, c.space);
                assert.equal(message.operands.length, 2);
                assert.equal(message.data.length, 1);
                assert.ok(message.data[0].length <=
                    (c.throughRoutine ? settings.mostVectorBytes : settings.mostBytesPerWrite));
            }
            if (!c.throughRoutine) {
                assert.equal(plan.messages.length, c.messages);
                assert.deepEqual(plan.messages.map((m) => m.whole), c.whole);
                assert.deepEqual(plan.messages[0].operands, ['F50100', '200']);
                assert.equal(plan.messages.slice(0, 6).reduce((n, m) => n + m.data[0].length, 0), 3000);
                assert.equal(plan.wait, null);
            } else {
                // The 3000 bytes take many routines; both changes end in the last one, which
                // counts only once the read back sees that it ran.
                const whole = plan.messages.map((m) => m.whole);
                assert.ok(plan.messages.length > 2);
                assert.equal(whole[0], 0);
                assert.equal(whole.at(-1), 0);
                assert.ok(whole.every((n, i) => i === 0 || n >= whole[i - 1]));
            }
        }
    });

    test('the bytes read back are checked change by change, and a failure names what was written', () => {
        const plan = engine.livePlan(memory, savedWith([[0x10, 1], [0x20, 2]]), false);
        const back = new Uint8Array(plan.readBack[0].length);
        back[0] = 1;
        back[0x10] = 2;
        assert.deepEqual(engine.liveReadBack(back), {ok: true});
        back[0x10] = 3;
        const wrong = engine.liveReadBack(back);
        assert.equal(wrong.wrong, 1);
        assert.equal(english(wrong.error), 'the game holds other bytes at 7E0020 than were written.');
        const source = 'usb2snes://localhost:23074/EMU%20RetroArch';
        const failed = engine.liveSaveFailed({kind: 'holdsOther', wrong: 1, server: 'localhost:23074', source},
            1, true, 'PUT BACK');
        assert.equal(english(failed), `Cannot save to "${source}": the game holds other bytes at ` +
            '7E0020 than were written. Written before that (1 of 2 changed ranges): 7E0010 (1 byte). PUT BACK');
        const before = engine.liveSaveFailed({kind: 'refused', opcode: 'PutAddress', server: 'localhost:23074',
            source}, 0, false, 'PUT BACK');
        assert.equal(english(before), `Cannot save to "${source}": the usb2snes server on ` +
            'localhost:23074 refused PutAddress and closed the connection. Nothing was written to the game.');
    });

    test('a read that fails is worded with its range', () => {
        const [read] = engine.liveInfo('localhost:23074', '{"Results":["1.14.0","RetroArch","A"]}').reads;
        const report = engine.liveProblem({kind: 'readPart', server: 'localhost:23074', address: read.address,
            length: read.length, got: 1024, use: 'load', source: 'usb2snes://localhost:23074'});
        assert.equal(english(report), 'Cannot load "usb2snes://localhost:23074": the usb2snes server on ' +
            'localhost:23074 sent 1024 of the 2048 bytes of F50000-F507FF, then nothing.');
        const waits = engine.liveProblem({kind: 'routineWaits', server: 'localhost:23074', got: 8});
        assert.match(english(waits), /command buffer still held 08 after 1000 ms/);
    });
}
