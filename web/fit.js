// Captions that fit the room the window gives them.

// A caption longer than the room the window gives it has its letters set closer, as the window
// does, rather than running into the control beside it. A panel is fitted when first shown.
export const fitted = new Set();
export function fitCaptions(panel) {
    if (!panel || panel.hidden || fitted.has(panel.id))
        return;
    fitted.add(panel.id);
    const captions = [...panel.querySelectorAll('.caption, .choice-caption, .frame-caption, button.toggle')];
    // Measured all at once, then changed: one layout, not one per caption.
    const tight = captions.filter((c) => {
        const room = roomFor(c);
        return room > 0 && c.scrollWidth > room;
    }).map((c) => [c, roomFor(c)]);
    for (const [caption, room] of tight) {
        caption.classList.add('condensed');
        for (let spacing = -0.02; spacing >= -0.12 && caption.scrollWidth > room; spacing -= 0.02)
            caption.style.letterSpacing = `${spacing}em`;
    }
}

// The room of a caption: up to the next control on its row, or the end of its frame.
function roomFor(element) {
    if (element.classList.contains('frame-caption'))
        return element.parentElement.clientWidth - 16;
    if (element.classList.contains('toggle'))
        return element.clientWidth;
    if (element.classList.contains('choice-caption'))
        return element.parentElement.clientWidth - element.offsetLeft;
    const parent = element.parentElement;
    const left = element.offsetLeft;
    const top = element.offsetTop;
    let right = parent.clientWidth - 4;
    for (const other of parent.children) {
        if (other === element || other.classList.contains('frame-caption') || other.classList.contains('rule'))
            continue;
        if (other.offsetLeft > left && Math.abs(other.offsetTop - top) < 12)
            right = Math.min(right, other.offsetLeft - 4);
    }
    return right - left;
}
