// The tabs: the General panel and the five party slots' panels, built from the table of fields and
// placed as on the window, and the tab strip that shows one at a time.

import { PLACES } from './places.js';
import { builtEntries, makeControl, makeFrame, makeLabel } from './controls.js';
import { $, NARROW, fitLayout, place, px, py } from './dom.js';
import { closeFinder } from './finder.js';
import { fitCaptions, fitted } from './fit.js';
import { SLOT_COUNT, controlName, state } from './state.js';
import { enableControls, showValues } from './values.js';
import {
    GENERAL, WINDOW, controlCaption, fill, sideOf, tr, trText, withSide, withoutColon,
} from './words.js';

// Where each control sits, as on the window: the General panel's four frames and the places on
// them, and the character panel's labels, boxes, lists and rules, from the window's own table of
// places (places.js is generated from it when the page is built). The table of fields says what a
// control is; this says only where it goes.
const {
    GENERAL_FRAMES, GENERAL_PLACES, SLOT_PLACES, SLOT_RULES, RULE_LEFT, RULE_RIGHT, PORTRAIT_AT,
    PANEL_SIZE, LIST_HEIGHT,
} = PLACES;

function buildGeneralPanel(panel) {
    const frames = new Map();
    for (const f of GENERAL_FRAMES)
        frames.set(f.id, makeFrame(panel, f.id, tr(GENERAL, f.caption), f.box));
    const unplaced = [];
    for (const field of state.fields) {
        if (field.group === 'slot')
            continue;
        const where = GENERAL_PLACES[field.name];
        if (!where) {
            unplaced.push(field);
            continue;
        }
        const frame = frames.get(where.frame);
        for (let e = 0; e < field.elements; ++e) {
            let at = where.at[Math.min(e, where.at.length - 1)];
            if (where.rows)
                at = [at[0], at[1] + where.rows * e, at[2], at[3]];
            const control = makeControl(field, e, at);
            if (!control)
                continue;
            frame.append(control);
            if (where.label && (e === 0 || where.rows)) {
                const top = where.label[1] + (where.rows ? where.rows * e : 0);
                let text = trText(field.caption);
                if (text.includes('%1'))
                    text = fill(text, [e + 1]);
                const label = makeLabel(frame, text, [where.label[0], top],
                    field.kind === 'toggle' ? null : state.controls.get(controlName(field, e)).id);
                label.id = `${state.controls.get(controlName(field, e)).id}-label`;
            }
        }
    }
    appendUnplaced(panel, unplaced, 0);
}

function buildSlotPanel(panel, slot) {
    const picture = document.createElement('img');
    picture.className = 'portrait';
    picture.alt = '';
    picture.dataset.control = `imgSlot.${slot}`;
    place(picture, PORTRAIT_AT);
    panel.append(picture);
    state.controls.set(`imgSlot.${slot}`, picture);
    for (const top of SLOT_RULES) {
        const rule = document.createElement('hr');
        rule.className = 'rule';
        place(rule, [RULE_LEFT, top, RULE_RIGHT - RULE_LEFT]);
        panel.append(rule);
    }
    const unplaced = [];
    for (const field of state.fields) {
        if (field.group !== 'slot')
            continue;
        const where = SLOT_PLACES[field.name];
        if (!where) {
            unplaced.push(field);
            continue;
        }
        const control = makeControl(field, slot, where.at);
        if (!control)
            continue;
        panel.append(control);
        if (where.label)
            makeLabel(panel, trText(field.caption), where.label, control.id);
    }
    appendUnplaced(panel, unplaced, slot);
}

// A field the window's layout has no place for yet still gets a row of its own, below.
function appendUnplaced(panel, fields, slot) {
    let top = PANEL_SIZE[1] + 120;
    for (const field of fields) {
        const elements = field.group === 'slot' ? [slot] : [...Array(field.elements).keys()];
        for (const e of elements) {
            const control = makeControl(field, e, [1800, top, 1575, LIST_HEIGHT]);
            if (!control)
                continue;
            panel.append(control);
            if (field.kind !== 'options' && field.kind !== 'checks')
                makeLabel(panel, controlCaption(field.name, e), [120, top], control.id);
            top += 360;
        }
    }
    if (top > PANEL_SIZE[1] + 120)
        panel.style.height = py(top);
}

// Boxes of a pair share one label; each box is named for itself ("HP (left)"), the way the
// window names it in its messages, so that a screen reader tells the two apart.
function nameSideBoxes() {
    for (const field of state.fields) {
        if (sideOf(field) === 'none')
            continue;
        for (let e = 0; e < field.elements; ++e) {
            const control = state.controls.get(controlName(field, e));
            if (!control)
                continue;
            const caption = field.group === 'slot'
                ? withSide(withoutColon(trText(field.caption)), sideOf(field))
                : controlCaption(field.name, e);
            control.setAttribute('aria-label', caption);
        }
    }
    const tres = state.controls.get('cmdTres');
    if (tres && $(`${tres.id}-label`))
        tres.setAttribute('aria-labelledby', `${tres.id}-label ${tres.id}`);
}

// The lowest control of the panels, which a narrow screen draws tall enough to tap.
function lowestControl() {
    const heights = [];
    for (const where of [...Object.values(GENERAL_PLACES), ...Object.values(SLOT_PLACES)])
        for (const at of (Array.isArray(where.at[0]) ? where.at : [where.at]))
            if (at[3] > 0)
                heights.push(at[3]);
    return Math.min(LIST_HEIGHT, ...heights);
}

export function buildTabs() {
    // An item list open is drawn anew with the others: closed.
    closeFinder(false);
    fitLayout(PANEL_SIZE[0], lowestControl());
    const tabs = $('tabs');
    const pane = $('pane');
    tabs.replaceChildren();
    pane.replaceChildren();
    state.controls.clear();
    builtEntries.clear();
    fitted.clear();
    const captions = [tr(WINDOW, 'General')];
    for (let slot = 1; slot <= SLOT_COUNT; ++slot)
        captions.push(fill(tr(WINDOW, 'Chr#%1'), [slot]));
    captions.forEach((caption, index) => {
        const tab = document.createElement('button');
        tab.type = 'button';
        tab.setAttribute('role', 'tab');
        tab.id = `tab-${index}`;
        tab.className = 'tab';
        tab.textContent = caption;
        tab.dataset.tab = String(index);
        tab.setAttribute('aria-controls', `panel-${index}`);
        tab.addEventListener('click', () => selectTab(index, false));
        tabs.append(tab);

        const panel = document.createElement('div');
        panel.setAttribute('role', 'tabpanel');
        panel.id = `panel-${index}`;
        panel.className = 'panel';
        panel.setAttribute('aria-labelledby', tab.id);
        panel.style.width = px(PANEL_SIZE[0]);
        panel.style.height = py(PANEL_SIZE[1]);
        if (index === 0)
            buildGeneralPanel(panel);
        pane.append(panel);
    });
    slotPanelsBuilt = false;
    nameSideBoxes();
    selectTab(state.tab, false);
}

// The five party slots' panels hold most of the page (35 lists of 320 items): they are built just
// after the page is ready, or earlier when anything needs them, as the window builds its
// character panels just after it is shown.
let slotPanelsBuilt = false;
export function buildSlotPanels() {
    if (slotPanelsBuilt)
        return;
    slotPanelsBuilt = true;
    for (let slot = 0; slot < SLOT_COUNT; ++slot)
        buildSlotPanel($(`panel-${slot + 1}`), slot);
    nameSideBoxes();
    document.documentElement.dataset.slotPanels = 'built';
    if (state.file) {
        enableControls(true);
        showValues();
    }
}

// A phone turned, or a window narrowed past a phone's width: the panels are drawn anew for it.
export function wireLayout() {
    const redraw = () => {
        if (!state.fields || !fitLayout(PANEL_SIZE[0], lowestControl()))
            return;
        const built = slotPanelsBuilt;
        buildTabs();
        if (built)
            buildSlotPanels();
        if (state.file) {
            enableControls(true);
            showValues();
        }
    };
    window.matchMedia(NARROW).addEventListener('change', redraw);
    window.addEventListener('resize', () => {
        if (window.matchMedia(NARROW).matches)
            redraw();
    });
}

function selectTab(index, focus) {
    if (index > 0)
        buildSlotPanels();
    state.tab = index;
    for (const tab of $('tabs').children) {
        const selected = Number(tab.dataset.tab) === index;
        tab.setAttribute('aria-selected', String(selected));
        tab.tabIndex = selected ? 0 : -1;
        if (selected && focus)
            tab.focus();
    }
    // Exactly the selected tab's panel is seen; the others leave the focus order.
    for (const panel of $('pane').children)
        panel.hidden = panel.id !== `panel-${index}`;
    fitCaptions($(`panel-${index}`));
}

export function tabStripKey(event) {
    const count = $('tabs').children.length;
    const current = state.tab;
    let next = null;
    if (event.key === 'Tab' && event.ctrlKey)
        next = event.shiftKey ? (current + count - 1) % count : (current + 1) % count;
    else if (event.key === 'ArrowRight' || event.key === 'ArrowDown')
        next = (current + 1) % count;
    else if (event.key === 'ArrowLeft' || event.key === 'ArrowUp')
        next = (current + count - 1) % count;
    else if (event.key === 'Home')
        next = 0;
    else if (event.key === 'End')
        next = count - 1;
    if (next === null)
        return;
    event.preventDefault();
    selectTab(next, true);
}
