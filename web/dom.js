// The little the modules share about the document: an element by its id, and sizes in twips.

// The window's layout is drawn in twips; fifteen twips make one pixel of the window, and the page
// draws it a little larger, for the browser's larger default text.
const TWIPS_PER_PIXEL = 15;
const PAGE_SCALE = 1.25;
export const px = (twips) => `${(twips / TWIPS_PER_PIXEL) * PAGE_SCALE}px`;

export const $ = (id) => document.getElementById(id);

export function place(element, [left, top, width, height]) {
    element.style.left = px(left);
    element.style.top = px(top);
    if (width !== undefined)
        element.style.width = px(width);
    if (height !== undefined)
        element.style.height = px(height);
}
