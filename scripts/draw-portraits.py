#!/usr/bin/env python3
"""Draws the party portraits and the application icons as plain BMP files.

Run from the repository root:  scripts/draw-portraits.py
Everything is drawn from simple shapes, so the output is identical on every run.
The portraits are bust figures built from one shared silhouette; each character
only supplies its colours, hair style and a small emblem in the top corner.
"""
import os
import struct

PORTRAIT_DIR = "src/ui/resources/portraits"
ICON_DIR = "src/ui/resources/icons"
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


# ---- colour helpers --------------------------------------------------------
def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def ramp(base):
    """Light, base, shadow and outline tones of one material."""
    return (mix(base, WHITE, 0.35), base, mix(base, BLACK, 0.28), mix(base, BLACK, 0.62))


# ---- shapes are sets of (x, y) pixels ---------------------------------------
def ellipse(cx, cy, rx, ry):
    return {(x, y) for y in range(int(cy - ry) - 1, int(cy + ry) + 2)
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2)
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0}


def rect(x0, y0, x1, y1):
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def poly(points):
    """Pixels inside the polygon (even-odd rule)."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = set()
    for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
        for x in range(int(min(xs)) - 1, int(max(xs)) + 2):
            inside, j = False, len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                out.add((x, y))
    return out


def mirrored(shape, cx):
    """The shape plus its reflection about the vertical line x = cx."""
    return shape | {(round(2 * cx - x), y) for x, y in shape}


def grow(shape):
    return shape | {(x + dx, y + dy) for x, y in shape
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}


def sprite(rows, x0, y0, colours):
    """Parts of an ASCII drawing, one shape per character key ('.' is empty)."""
    parts = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                parts.setdefault(ch, set()).add((x0 + x, y0 + y))
    return [(parts[k], colours[k]) for k in parts]


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]
        self.clip = (0, 0, w - 1, h - 1)

    def put(self, shape, colour):
        x0, y0, x1, y1 = self.clip
        for x, y in shape:
            if x0 <= x <= x1 and y0 <= y <= y1:
                self.px[y][x] = colour

    def paint(self, shape, base, outline=True, flat=False):
        """Fills a shape lit from the upper left, with a one pixel outline."""
        light, mid, shade, ink = ramp(base)
        if outline:
            self.put(grow(shape) - shape, ink)
        if flat:
            self.put(shape, mid)
            return
        self.put({p for p in shape if (p[0] + 2, p[1] + 1) not in shape or
                  (p[0], p[1] + 2) not in shape}, shade)
        self.put({p for p in shape if (p[0] + 2, p[1] + 1) in shape and
                  (p[0], p[1] + 2) in shape and (p[0] - 1, p[1] - 1) in shape}, mid)
        self.put({p for p in shape if (p[0] - 1, p[1] - 1) not in shape and
                  (p[0] + 2, p[1] + 1) in shape and (p[0], p[1] + 2) in shape}, light)

    def emblem(self, parts):
        """Small ASCII drawings get a dark outline around the whole figure."""
        everything = set().union(*(s for s, _ in parts))
        self.put(grow(everything) - everything, (28, 24, 34))
        for shape, colour in parts:
            self.put(shape, colour)


# ---- BMP output --------------------------------------------------------------
def write_bmp(path, canvas, bits):
    w, h = canvas.w, canvas.h
    rows = reversed(canvas.px)  # BMP rows go from the bottom up
    if bits == 24:
        stride, palette = (w * 3 + 3) & ~3, b""
        data = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row).ljust(stride, b"\0")
                        for row in rows)
    else:
        colours = sorted({c for row in canvas.px for c in row})
        if len(colours) > 256:
            raise ValueError(f"{path}: {len(colours)} colours do not fit a palette")
        index = {c: i for i, c in enumerate(colours)}
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours).ljust(1024, b"\0")
        stride = (w + 3) & ~3
        data = b"".join(bytes(index[c] for c in row).ljust(stride, b"\0") for row in rows)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(data), 2835, 2835,
                       256 if bits == 8 else 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + data)


# ---- portraits ---------------------------------------------------------------
SKIN = (240, 196, 156)
INK = (30, 26, 38)


def framed_background(c, bg, frame):
    """A bevelled frame around a backdrop that brightens behind the head."""
    w, h, cx = c.w, c.h, (c.w - 1) / 2
    light, mid, shade, ink = ramp(frame)
    c.put(rect(0, 0, w - 1, h - 1), ink)
    c.put(rect(1, 1, w - 2, h - 2), shade)
    c.put(rect(1, 1, w - 3, h - 3), light)
    c.put(rect(2, 2, w - 3, h - 3), mid)
    c.put(rect(3, 3, w - 4, h - 4), ink)
    inner = rect(4, 4, w - 5, h - 5)
    dark, base, glow = mix(bg, BLACK, 0.25), bg, mix(bg, WHITE, 0.3)
    c.put(inner, dark)
    halo = ellipse(cx, 27, 27, 27)
    core = ellipse(cx, 27, 20, 20)
    c.put({(x, y) for x, y in inner & halo if (x + y) % 2 or (x, y) in ellipse(cx, 27, 25, 25)},
          base)
    c.put({(x, y) for x, y in inner & core if (x + y) % 2 or (x, y) in ellipse(cx, 27, 18, 18)},
          glow)
    c.clip = (4, 4, w - 5, h - 5)


def shoulders(cx):
    return ellipse(cx, 62, 28, 18) | rect(round(cx - 28), 62, round(cx + 28), 70)


def bust(c, who):
    cx = (c.w - 1) / 2
    if who.get("long_hair"):  # falls behind the shoulders, so it is drawn first
        c.paint(ellipse(cx, 27, 15, 14) | rect(round(cx - 15), 27, round(cx + 15), 50),
                who["hair"])
    # shoulders and clothes
    c.paint(shoulders(cx), who["cloth"])
    c.paint(mirrored(poly([(cx - 7, 43.5), (cx + 0.5, 54), (cx + 0.5, 70), (cx - 9, 70),
                           (cx - 14, 46)]), cx), who["trim"])
    c.paint(rect(round(cx - 4), 37, round(cx + 4), 46), SKIN)
    c.paint(ellipse(cx, 27, 11.5, 12.5), SKIN)
    # face: eyes, a hint of a nose and mouth
    for ex in (cx - 4.5, cx + 4.5):
        x = round(ex - 0.5)  # a dark pupil column with the iris towards the face's edge
        c.put(rect(x, 27, x, 29), INK)
        c.put(rect(x + (1 if ex > cx else -1), 28, x + (1 if ex > cx else -1), 29),
              who.get("eyes", (70, 90, 150)))
    c.put({(round(cx + 0.5), 31)}, mix(SKIN, BLACK, 0.2))
    c.put(rect(round(cx - 1.5), 34, round(cx + 1.5), 34), (176, 96, 92))
    if who.get("blush"):
        c.put({(round(cx - 7.5), 31), (round(cx - 6.5), 31),
               (round(cx + 6.5), 31), (round(cx + 7.5), 31)}, (240, 150, 150))


def hair_cap(cx, fringe_y=21, top=13, side=12.5):
    """Hair over the top of the head with a ragged fringe."""
    cap = {p for p in ellipse(cx, 24, side + 1, top) if p[1] <= fringe_y}
    tips = set()
    for i, dx in enumerate(range(-10, 11, 4)):
        tips |= poly([(cx + dx - 2.5, fringe_y), (cx + dx + 2.5, fringe_y),
                      (cx + dx + (1 if i % 2 else -1), fringe_y + 4)])
    sides = mirrored(rect(round(cx - side - 0.5), fringe_y, round(cx - side + 2), 29), cx)
    return cap | tips | sides


def draw_portrait(path, w, bits, who):
    c = Canvas(w, 66, BLACK)
    framed_background(c, who["bg"], who["frame"])
    cx = (w - 1) / 2
    if who.get("silhouette"):
        grey = (126, 130, 138)
        c.paint(shoulders(cx), grey)
        c.paint(rect(round(cx - 4), 37, round(cx + 4), 46), grey)
        c.paint(ellipse(cx, 27, 11.5, 12.5), grey)
    else:
        bust(c, who)
        who["style"](c, cx, who)
    c.clip = (0, 0, c.w - 1, c.h - 1)
    c.emblem(who["emblem"](c.w - 17, 7))
    write_bmp(path, c, bits)


# ---- hair styles and accessories per character --------------------------------
def spiky(c, cx, who):
    spikes = set()
    for base0, base1, tip in (((-13, 23), (-10, 14), (-19, 17)), ((-11, 16), (-3, 12), (-13, 6)),
                              ((-5, 13), (4, 12), (-1, 3)), ((1, 12), (10, 15), (11, 5)),
                              ((8, 14), (13, 23), (19, 13))):
        spikes |= poly([(cx + base0[0], base0[1]), (cx + base1[0], base1[1]),
                        (cx + tip[0], tip[1])])
    c.paint(hair_cap(cx) | spikes, who["hair"])
    c.paint(mirrored(ellipse(cx - 20, 50, 7, 5.5), cx), (170, 182, 198))  # pauldrons


def long_band(c, cx, who):
    c.paint(hair_cap(cx, fringe_y=20, side=13), who["hair"])
    c.paint(rect(round(cx - 12), 14, round(cx + 12), 15), who["band"])
    if who.get("gem"):
        c.paint(poly([(cx - 2.5, 15.5), (cx + 0.5, 12), (cx + 3.5, 15.5), (cx + 0.5, 19)]),
                who["gem"])


def witch_hat(c, cx, who):
    c.paint(hair_cap(cx, fringe_y=21) | mirrored(ellipse(cx - 15, 37, 3.5, 8), cx), who["hair"])
    c.paint(mirrored(rect(round(cx - 17), 29, round(cx - 14), 30), cx), (250, 200, 80))
    hat = (170, 90, 210)
    c.paint(poly([(cx - 11, 15), (cx + 11, 15), (cx + 5, 4), (cx + 14, -1), (cx - 1, 1)]), hat)
    c.paint(rect(round(cx - 10), 12, round(cx + 10), 14), (250, 200, 80), flat=True)
    c.paint(ellipse(cx, 16.5, 19, 3), hat)


def archer(c, cx, who):
    c.paint(hair_cap(cx, fringe_y=20) | poly([(cx - 12, 15), (cx - 17, 24), (cx - 10, 20)]),
            who["hair"])
    c.paint(poly([(cx - 19, 45), (cx - 14, 44), (cx + 16, 66), (cx + 10, 68)]), (96, 60, 36))
    c.paint(ellipse(cx, 44.5, 9, 2.5), (236, 120, 40))  # scarf


def elder(c, cx, who):
    c.paint(mirrored(ellipse(cx - 12, 25, 3, 6), cx), who["hair"])
    beard = poly([(cx - 12, 28), (cx + 13, 28), (cx + 9, 42), (cx + 0.5, 50), (cx - 8, 42)])
    c.paint(beard - ellipse(cx, 29, 7, 4.5), who["hair"])
    c.paint(mirrored(rect(round(cx - 7), 24, round(cx - 2), 25), cx), who["hair"], flat=True)
    c.put(rect(round(cx - 1.5), 34, round(cx + 1.5), 35), (150, 90, 80))


def scholar(c, cx, who):
    c.paint(hair_cap(cx, fringe_y=20, side=13), who["hair"])
    rim = (60, 50, 50)
    for ex in (cx - 4.5, cx + 4.5):
        x = round(ex - 0.5)
        c.put(rect(x - 3, 26, x + 3, 30) - rect(x - 2, 27, x + 2, 29), rim)
    c.put(rect(round(cx - 1.5), 27, round(cx + 1.5), 27), rim)


# ---- emblems (top-right corner of the frame) ---------------------------------
def sword(x, y):
    return sprite(["........WW", ".......WWS", "......WWS.", ".....WWS..", "....WWS...",
                   ".G.WWS....", "..GWS.....", "..GG......", ".H..G.....", "H........."],
                  x, y, {"W": (236, 240, 250), "S": (150, 164, 186), "G": (220, 170, 60),
                         "H": (120, 70, 40)})


def staff(x, y):
    return sprite(["....GG....", "...GLGG...", "...GGGD...", "....DD....", "....YY....",
                   "....BB....", "....BB....", "....BB....", "....BB....", "....BB...."],
                  x, y, {"G": (90, 210, 130), "L": (210, 255, 220), "D": (40, 140, 80),
                         "Y": (240, 200, 90), "B": (170, 120, 70)})


def broom(x, y):
    return sprite(["........BB", ".......BB.", "......BB..", ".....BB...", "..RRRR....",
                   ".YYYRR....", "YYYYY.....", "YYYY......", "YYY.......", "Y.Y......."],
                  x, y, {"B": (140, 90, 50), "R": (200, 60, 90), "Y": (236, 204, 110)})


def bow(x, y):
    return sprite(["..WW......", "...W.S....", "...W..S...", "....W..S..", "AAAAAAAAAH",
                   "....W..S..", "...W..S...", "...W.S....", "..WW......", ".........."],
                  x, y, {"W": (170, 100, 50), "S": (240, 236, 220), "A": (200, 200, 210),
                         "H": (240, 110, 60)})


def hammer(x, y):
    return sprite(["..GGGGGG..", "..GLLLLG..", "..GGGGGG..", "....HH....", "....HH....",
                   "....HH....", "....HH....", "....HH....", "....HH....", "....DD...."],
                  x, y, {"G": (230, 170, 50), "L": (255, 230, 140), "H": (130, 80, 40),
                         "D": (90, 50, 30)})


def book(x, y):
    return sprite([".DRRRRRRR.", ".DRRRRRRRP", ".DRRGGRRRP", ".DRGRRGRRP", ".DRGRRGRRP",
                   ".DRRGGRRRP", ".DRRRRRRRP", ".DRRRRRRRP", "..PPPPPPPP", ".........."],
                  x, y, {"R": (170, 40, 50), "G": (240, 200, 90), "P": (240, 232, 210),
                         "D": (110, 20, 30)})


def ribbon(x, y):
    return sprite(["PP......PP", "PLP....PLP", "PLLP..PLLP", "PLLPKKPLLP", "PLLPKKPLLP",
                   "PPP.KK.PPP", "...P..P...", "..PP..PP..", ".PP....PP.", ".........."],
                  x, y, {"P": (110, 200, 220), "L": (200, 240, 250), "K": (60, 140, 170)})


def question(x, y):
    return sprite(["..WWWW....", ".WW..WW...", ".....WW...", "....WW....", "...WW.....",
                   "...WW.....", "..........", "...WW.....", "...WW.....", ".........."],
                  x + 1, y, {"W": (236, 238, 242)})


CAST = {
    "imgDefault": dict(w=66, bits=24, silhouette=True, bg=(150, 154, 162),
                       frame=(168, 170, 176), emblem=question),
    "imgCless": dict(w=65, bits=24, bg=(96, 140, 210), frame=(180, 190, 206), style=spiky,
                     hair=(150, 92, 48), cloth=(48, 84, 170), trim=(200, 210, 224),
                     emblem=sword),
    "imgMint": dict(w=66, bits=24, bg=(130, 196, 150), frame=(226, 232, 222),
                    style=long_band, long_hair=True, hair=(244, 214, 120), cloth=(244, 244, 236),
                    trim=(80, 170, 110), band=(80, 170, 110), eyes=(50, 120, 80), blush=True,
                    emblem=staff),
    "imgArche": dict(w=66, bits=8, bg=(160, 120, 200), frame=(204, 170, 230), style=witch_hat,
                     hair=(240, 130, 170), cloth=(120, 60, 170), trim=(250, 200, 80),
                     eyes=(140, 60, 160), blush=True, emblem=broom),
    "imgChester": dict(w=66, bits=8, bg=(222, 150, 90), frame=(170, 110, 66), style=archer,
                       hair=(90, 60, 50), cloth=(130, 84, 50), trim=(236, 210, 170),
                       eyes=(90, 60, 40), emblem=bow),
    "imgRambard": dict(w=66, bits=8, bg=(230, 180, 80), frame=(200, 150, 50), style=elder,
                       hair=(236, 236, 230), cloth=(200, 130, 40), trim=(250, 220, 120),
                       eyes=(70, 60, 50), emblem=hammer),
    "imgKlarth": dict(w=66, bits=8, bg=(176, 80, 80), frame=(120, 40, 44), style=scholar,
                      long_hair=True, hair=(120, 76, 50), cloth=(140, 30, 40), trim=(230, 190, 90),
                      eyes=(80, 50, 40), emblem=book),
    "imgLia": dict(w=65, bits=8, bg=(150, 212, 226), frame=(220, 240, 246), style=long_band,
                   long_hair=True, hair=(70, 50, 60), cloth=(236, 246, 250), trim=(90, 180, 210),
                   band=(230, 190, 80), gem=(80, 200, 230), eyes=(50, 110, 150), emblem=ribbon),
}


# ---- application emblem: a shield bearing the letter A -----------------------
LETTER_A = ["...WW...", "..WWWW..", "..WW.WW.", ".WW..WW.", ".WWWWWW.", "WW....WW",
            "WW....WW"]
SMALL_A = [".WW.", "W..W", "WWWW", "W..W", "W..W"]


def draw_icon(path, size, bits, tile):
    """The shield emblem; tile=None leaves it on black (the About box is black)."""
    c = Canvas(size, size, BLACK)
    if tile:  # a framed tile reads on both light and dark panels
        top, bottom = tile
        c.put(rect(0, 0, size - 1, size - 1), (18, 28, 60))
        c.put(rect(1, 1, size - 2, size - 2), top)
        c.put({(x, y) for x, y in rect(1, size // 2, size - 2, size - 2)
               if y > size * 3 // 4 or (x + y) % 2}, bottom)
    s, cx = size / 32, (size - 1) / 2
    shield = poly([(cx - 11 * s, 3 * s), (cx + 11 * s, 3 * s), (cx + 11 * s, 16 * s),
                   (cx, 29.5 * s), (cx - 11 * s, 16 * s)])
    c.paint(shield, (230, 176, 60))
    field = shield
    for _ in range(2 if size >= 32 else 1):  # the gold rim, thinner on the small icon
        field = {p for p in field if grow({p}) <= field}
    c.paint(field, (50, 110, 210), outline=False)
    if size >= 32:
        c.emblem(sprite(LETTER_A, round(cx - 3.5), 8, {"W": WHITE}))
    else:  # no room for an outline: plain white on the blue field
        c.put(sprite(SMALL_A, round(cx - 1.5), 4, {"W": WHITE})[0][0], WHITE)
    write_bmp(path, c, bits)


def main():
    os.makedirs(PORTRAIT_DIR, exist_ok=True)
    os.makedirs(ICON_DIR, exist_ok=True)
    for name, who in CAST.items():
        draw_portrait(os.path.join(PORTRAIT_DIR, name + ".bmp"), who["w"], who["bits"], who)
    tile = ((44, 64, 120), (34, 50, 96))
    draw_icon(os.path.join(ICON_DIR, "app.bmp"), 32, 24, tile)
    draw_icon(os.path.join(ICON_DIR, "app16.bmp"), 16, 24, tile)
    draw_icon(os.path.join(ICON_DIR, "about.bmp"), 32, 8, None)


if __name__ == "__main__":
    main()
