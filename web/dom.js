// The little the modules share about the document: an element by its id, and sizes in twips.

// The window's layout is drawn in twips; fifteen twips make one pixel of the window, and the page
// draws it a little larger, for the browser's larger default text.
const TWIPS_PER_PIXEL = 15;
const PAGE_SCALE = 1.25;
// Below this width the window's layout does not fit at the page's scale (a phone held upright):
// the panels are drawn as wide as the screen, and tall enough for every control to be tapped.
export const NARROW = '(max-width: 479px)';
// What stands beside a panel on a narrow screen: the borders and paddings of the window and its
// pane (style.css), with a little room to spare.
const NARROW_AROUND = 24;
// The least height of a control on a narrow screen, for a finger to tap.
const TAP_HEIGHT = 24;

// Across and down; the same on a wide screen.
const scale = { x: PAGE_SCALE, y: PAGE_SCALE };
export const px = (twips) => `${(twips / TWIPS_PER_PIXEL) * scale.x}px`;
export const py = (twips) => `${(twips / TWIPS_PER_PIXEL) * scale.y}px`;

// Chooses the scale for a panel this wide whose lowest control is this high (twips) on the screen
// as it is now; says whether it changed.
export function fitLayout(panelWidth, lowestControl) {
    let x = PAGE_SCALE;
    let y = PAGE_SCALE;
    if (window.matchMedia(NARROW).matches) {
        const room = document.documentElement.clientWidth - NARROW_AROUND;
        x = Math.min(PAGE_SCALE, (room * TWIPS_PER_PIXEL) / panelWidth);
        y = Math.max(PAGE_SCALE, (TAP_HEIGHT * TWIPS_PER_PIXEL) / lowestControl);
    }
    const changed = x !== scale.x || y !== scale.y;
    scale.x = x;
    scale.y = y;
    return changed;
}

export const $ = (id) => document.getElementById(id);

export function place(element, [left, top, width, height]) {
    element.style.left = px(left);
    element.style.top = py(top);
    if (width !== undefined)
        element.style.width = px(width);
    if (height !== undefined)
        element.style.height = py(height);
}
