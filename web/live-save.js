// Saving into a running game: its memory read again (two reads that agree), the form saved into
// it by the engine as into any state, only the bytes that changed written (directly, or on a
// cartridge through the routine it runs at the console's next frame) and read back. The memory as
// read is kept until the save is done: a save that fails once its writes began offers it as a
// download, for the game may hold part of the save.

import { failureReport } from './connect.js';
import { ask, showProblem, showStatus } from './dialogs.js';
import { download } from './download.js';
import { withoutFollowing } from './follow.js';
import { carriedOut, showNotStored } from './save.js';
import { clone, state } from './state.js';
import { LiveFailure, attach } from './usb2snes.js';
import { showValues } from './values.js';
import { DOCUMENT, PAGE, fill, tr, word } from './words.js';

// The writes of a plan, then their read back; written counts the changes written whole.
async function writeAndReadBack(link, plan, throughRoutine, progress) {
    for (const message of plan.messages) {
        // A routine goes up once the one before it ran.
        if (message.waitFirst)
            await link.waitForRoutine(plan.wait);
        progress.begun = true;
        link.put(message);
        progress.written = message.whole;
    }
    // The last routine ran once the buffer reads 00; the ones before it are written.
    if (plan.wait)
        await link.waitForRoutine(plan.wait, 'readBack');
    const tries = throughRoutine ? state.engine.liveSettings().readBackTries : 1;
    for (let n = 1; ; ++n) {
        let back;
        try {
            back = await link.readAll(plan.readBack, 'readBack');
        } catch (failure) {
            // Sent is not written: without the read back nothing is known to be in the game.
            progress.written = 0;
            throw failure;
        }
        const checked = state.engine.liveReadBack(back);
        if (checked.ok)
            return;
        // Written directly, the bytes are there at once; a routine may wait for its frame.
        if (n >= tries) {
            progress.written = Math.min(progress.written, checked.wrong);
            throw new LiveFailure({ kind: 'holdsOther', wrong: checked.wrong });
        }
        await link.pause();
    }
}

async function offerMemoryAsItWas(report, backup, name) {
    for (;;) {
        const answer = await ask({
            title: tr(DOCUMENT, 'Cannot save'),
            text: word(report),
            buttons: [
                { value: 'download', caption: tr(PAGE, 'Download the memory as it was'),
                    action: 'download-memory' },
                { value: 'ok', caption: tr(PAGE, 'OK') },
            ],
            defaultValue: 'download',
            kind: 'error',
        });
        if (answer !== 'download')
            return;
        download(backup, name);
    }
}

export function saveLive() {
    return withoutFollowing(saveIntoGame);
}

async function saveIntoGame() {
    const { live, values, title } = state.file;
    const engine = state.engine;
    showStatus(fill(tr(PAGE, 'Saving into %1...'), [title]));
    let attached = null;
    try {
        let memory;
        try {
            attached = await attach(engine, live.host, live.port, live.device, () => null);
            memory = await attached.link.readSteady(engine, attached.info.reads);
        } catch (failure) {
            if (attached)
                failure.problem = { server: attached.requests.server,
                    source: attached.requests.source, ...failure.problem };
            showStatus('');
            await showProblem(tr(DOCUMENT, 'Cannot save'), word(failureReport(failure, 'save')));
            return;
        }
        const { info, requests, link } = attached;
        // Another game started since the load would take the loaded game's values into its own
        // memory (and its battery save): nothing is written, and the edits stay.
        if (live.info.game !== info.game) {
            showStatus('');
            await showProblem(tr(DOCUMENT, 'Cannot save'),
                word(engine.liveOtherGame(requests.source, live.info.game, info.game)));
            return;
        }
        // The game's memory as it was, kept before anything is written.
        const backup = engine.liveFile(memory, info.rom);
        const result = engine.save(values, { current: backup });
        if (!result.ok) {
            showStatus('');
            await showProblem(tr(DOCUMENT, 'Cannot save'), word(result.error));
            return;
        }
        if (result.nothingToSave) {
            engine.written();
            Object.assign(state.file, { bytes: result.bytes, values: clone(result.values),
                shownAtLoad: clone(result.values) });
            showStatus(tr('io', 'Nothing to save: the file already holds these values.'));
            return;
        }
        const plan = engine.livePlan(memory, result.bytes, info.throughRoutine, info.cartridge);
        const progress = { begun: false, written: 0 };
        try {
            await writeAndReadBack(link, plan, info.throughRoutine, progress);
        } catch (failure) {
            if (!(failure instanceof LiveFailure))
                throw failure;
            showStatus('');
            const putBack = fill(tr(PAGE, 'The game\'s memory as it was is offered as a ' +
                'download, %1; %2 puts it back.'), [info.backupName,
                `"ardentide-cli restore ${requests.source} ${info.backupName}"`]);
            const report = engine.liveSaveFailed(
                { server: requests.server, source: requests.source, ...failure.problem },
                progress.written, progress.begun, putBack);
            if (progress.begun)
                await offerMemoryAsItWas(report, backup, info.backupName);
            else
                await showProblem(tr(DOCUMENT, 'Cannot save'), word(report));
            return;
        }
        engine.written();
        Object.assign(state.file, { bytes: result.bytes, values: clone(result.values),
            shownAtLoad: clone(result.values) });
        showValues();
        const orders = carriedOut(result);
        showStatus(orders ? fill(tr(PAGE, 'Saved into %1. Carried out: %2.'), [title, orders])
            : fill(tr(PAGE, 'Saved into %1.'), [title]));
        if (result.notes?.length)
            await showNotStored(result.notes);
    } finally {
        attached?.link.close();
    }
}
