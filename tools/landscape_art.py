#!/usr/bin/python3
"""Writes the landscape sets behind the hotel: for each set Data/Images/Rooms/{name}.ini, the strip
{name}.png and its small picture {name}info.png.

Usage: landscape_art.py list              one line per output: KIND|OUTPUT|SOURCE (as ui_art.py)
       landscape_art.py svg OUTPUT_FOLDER  writes the SVG and ini sources

The strip is "width" columns of 120 pixels wide and "height" floors of 40 pixels high. The play
field repeats it side by side and puts its top edge at the top of floor height - 1, so its bottom
row of 40 pixels is the ground floor on which the hotel stands; the earth of the basement follows
below it. Every shape repeats with the strip's width so the copies join without a seam. The sky
stays see-through so the game's sky colour and clouds show: by the alpha channel, or, for a set with
"usemask" 1, by pure black (0, 0, 0), which the game keys out. "foreground" 1 lets the game put its
bushes, fences and birds in front; a set with its own foreground says 0.

The info picture (120 x 40) is the backdrop of the room-information panel: sky and the first part
of the strip, scaled to 40 pixels high, under the room's picture.
"""
import math
import os
import sys

from art_palette import P, Svg

ROOMS = "Data/Images/Rooms/"


def ridge(g, width, y0, waves, fill, bottom, extra=""):
    """A periodic skyline: y0 plus sine waves (amplitude, whole periods per strip, phase), closed below."""
    pts = []
    for x in range(0, width + 1, 6):
        y = y0 + sum(a * math.sin(2 * math.pi * n * x / width + ph) for a, n, ph in waves)
        pts.append(f"{x} {y:.1f}")
    g.path(f"M0 {bottom} L" + " L".join(pts) + f" L{width} {bottom} Z", fill=fill, extra=extra)


def ridge_y(width, y0, waves, x):
    return y0 + sum(a * math.sin(2 * math.pi * n * x / width + ph) for a, n, ph in waves)


def tree(g, x, base, h, leaf=P["leaf"], dark=P["leaf_dark"]):
    g.rect(x - 1.2, base - h * 0.35, 2.4, h * 0.35, P["wood_dark"])
    g.circle(x, base - h * 0.62, h * 0.34, g.lin([(0, leaf), (1, dark)]))
    g.circle(x - h * 0.12, base - h * 0.72, h * 0.14, "#ffffff", 'opacity="0.12"')


def pine(g, x, base, h, colour="#2f6b3a"):
    g.rect(x - 1, base - h * 0.18, 2, h * 0.18, P["wood_dark"])
    g.path(f"M{x} {base - h} L{x + h * 0.3} {base - h * 0.15} L{x - h * 0.3} {base - h * 0.15} Z",
           fill=g.lin([(0, colour), (1, "#1f4a28")], 0, 0, 1, 0))


def house(g, x, base, w, h, wall="#f6ead6", roof="#c9574b"):
    g.rect(x, base - h, w, h, wall, extra='stroke="#8a7a66" stroke-width="0.5"')
    g.path(f"M{x - 2} {base - h} L{x + w / 2} {base - h - w * 0.45} L{x + w + 2} {base - h} Z", fill=roof)
    g.rect(x + w * 0.3, base - h * 0.7, w * 0.22, h * 0.3, P["glass"])


# ---------------------------------------------------------------- Grüne Wiese
def standard(g):
    W, H = g.width, g.height
    far = [(16, 2, 0.3), (8, 5, 1.1), (3, 11, 2.0)]
    mid = [(9, 3, 1.0), (5, 7, 0.4)]
    ridge(g, W, 104, far, g.lin([(0, "#b7d8a8"), (1, "#98c488")]), H)
    # a village on the far hills: houses and a church
    for i, x in enumerate((990, 1008, 1026, 1068, 1086)):
        house(g, x, ridge_y(W, 104, far, x) + 6, 12, 9, roof=("#c9574b", "#b4502f")[i % 2])
    cx = 1046
    cb = ridge_y(W, 104, far, cx) + 6
    g.rect(cx, cb - 30, 9, 30, "#f3e6cf", extra='stroke="#8a7a66" stroke-width="0.5"')
    g.path(f"M{cx - 1} {cb - 30} L{cx + 4.5} {cb - 44} L{cx + 10} {cb - 30} Z", fill="#6b8fa8")
    # a windmill on the left hills
    wx = 150
    wb = ridge_y(W, 104, far, wx) + 8
    g.path(f"M{wx - 6} {wb} L{wx - 3} {wb - 26} L{wx + 3} {wb - 26} L{wx + 6} {wb} Z", fill="#efe3cc",
           extra='stroke="#8a7a66" stroke-width="0.5"')
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        g.line(wx, wb - 26, wx + 16 * math.cos(r), wb - 26 + 16 * math.sin(r), "#8a6a4a", 2)
    ridge(g, W, 152, mid, g.lin([(0, "#8cc86a"), (1, "#6aa84a")]), H)
    for x in range(40, W, 97):
        tree(g, x, ridge_y(W, 152, mid, x) + 4, 18 + (x * 7) % 9)
    # the meadow the hotel stands on, with a path along it
    front = [(2.5, 4, 0.7), (1.5, 9, 1.9)]
    ridge(g, W, 184, front, g.lin([(0, P["grass"]), (1, P["grass_dark"])]), H)
    g.rect(0, H - 5, W, 5, g.lin([(0, "#d8c49a"), (1, "#b9a27a")]))
    for x in range(13, W, 41):
        g.path(f"M{x} {H - 6} l2 -6 l2 6 Z", fill="#5a9a3a")
        if x % 3 == 0:
            g.circle(x + 2, H - 12, 1.6, (P["yellow"], "#ffffff", "#e07a9a")[x % 3])


# ---------------------------------------------------------------- Bergtal
def valley(g):
    W, H = g.width, g.height
    # the sky stays empty: the build turns every uncovered pixel into the black key
    back = [(0, 150), (90, 92), (210, 140), (330, 80), (450, 135), (590, 88), (700, 140), (840, 76), (980, 130),
            (1090, 96), (W, 150)]
    g.path("M0 " + str(H) + " L" + " L".join(f"{x} {y}" for x, y in back) + f" L{W} {H} Z",
           fill=g.lin([(0, "#dbe5ee"), (1, "#bccbd9")]))
    peaks = [(0, 120), (140, 40), (260, 110), (380, 22), (520, 118), (640, 58), (770, 125), (900, 30),
             (1040, 105), (1130, 70), (W, 120)]
    outline = " L".join(f"{x} {y}" for x, y in peaks)
    g.path(f"M0 {H} L{outline} L{W} {H} Z", fill=g.lin([(0, "#9fb3c8"), (1, "#6f8499")]))
    for (x0, y0), (x1, y1), (x2, y2) in zip(peaks, peaks[1:], peaks[2:]):
        if y1 < y0 and y1 < y2:  # a summit: its shaded side, then snow down to 35 pixels below it
            g.path(f"M{x1} {y1} L{x2} {y2} L{x1 + (x2 - x1) * 0.35:.1f} 210 Z", fill="#4f6378",
                   extra='opacity="0.25"')
            d = 35
            lx = x1 - (x1 - x0) * d / (y0 - y1)
            rx = x1 + (x2 - x1) * d / (y2 - y1)
            g.path(f"M{x1} {y1} L{rx:.1f} {y1 + d} L{x1 + (rx - x1) * 0.4:.1f} {y1 + d - 8} "
                   f"L{x1:.1f} {y1 + d + 2} L{x1 - (x1 - lx) * 0.5:.1f} {y1 + d - 7} L{lx:.1f} {y1 + d} Z",
                   fill=g.lin([(0, "#ffffff"), (1, "#dfe9f2")]))
            g.path(f"M{x1} {y1} L{rx:.1f} {y1 + d} L{x1 + (rx - x1) * 0.4:.1f} {y1 + d - 8} Z",
                   fill="#b9cadb", extra='opacity="0.6"')
    hills = [(10, 3, 0.5), (6, 8, 2.1)]
    ridge(g, W, 196, hills, g.lin([(0, "#5f9a58"), (1, "#3f7a3e")]), H)
    for x in range(8, W, 23):
        base = ridge_y(W, 196, hills, x) + 14 + (x * 13) % 10
        pine(g, x, base, 26 + (x * 7) % 12)
    meadow = [(3, 5, 0.2), (2, 10, 1.3)]
    ridge(g, W, 252, meadow, g.lin([(0, "#86c35c"), (1, P["grass_dark"])]), H)
    # a chalet with a balcony
    x, base = 560, ridge_y(W, 252, meadow, 575) + 6
    g.rect(x, base - 24, 34, 24, g.lin([(0, "#b97a45"), (1, "#8a5630")]))
    g.path(f"M{x - 5} {base - 24} L{x + 17} {base - 40} L{x + 39} {base - 24} Z", fill="#7a3a2a")
    g.rect(x + 4, base - 18, 8, 7, P["glass"])
    g.rect(x + 22, base - 18, 8, 7, P["glass"])
    g.rect(x - 2, base - 11, 38, 2, "#6e4223")
    for x in range(30, W, 70):
        g.circle(x, H - 10, 1.6, ("#ffffff", P["yellow"], "#b48ad9")[x % 3])


# ---------------------------------------------------------------- Seeufer
def lakeside(g):
    W, H = g.width, g.height
    far = [(8, 2, 1.2), (5, 5, 0.2), (2, 12, 2.4)]
    ridge(g, W, 74, far, g.lin([(0, "#a9c3d9"), (1, "#8fb0c8")]), 100)
    shore = [(3, 4, 0.9), (2, 8, 0.1)]
    ridge(g, W, 94, shore, g.lin([(0, "#7fae6a"), (1, "#5f8f52")]), 100)
    for x in range(20, W, 53):
        tree(g, x, ridge_y(W, 94, shore, x) + 3, 12 + (x * 5) % 6, "#6fa85a", "#4f7f42")
    g.rect(0, 98, W, 30, g.lin([(0, "#7cc6e6"), (1, "#3f98c8")]))
    for i, x in enumerate(range(10, W, 37)):
        y = 104 + (i * 7) % 20
        g.line(x, y, x + 10 + i % 3 * 4, y, "#ffffff", 1, 'opacity="0.55"')
    # a sailing boat and the jetty
    bx = 300
    g.path(f"M{bx - 14} 112 L{bx + 14} 112 L{bx + 9} 118 L{bx - 9} 118 Z", fill=P["wood"])
    g.line(bx, 112, bx, 88, P["wood_dark"], 1.4)
    g.path(f"M{bx + 1} 89 L{bx + 1} 110 L{bx + 14} 110 Z", fill="#ffffff")
    g.path(f"M{bx - 1} 93 L{bx - 1} 110 L{bx - 10} 110 Z", fill=P["red"])
    g.rect(650, 118, 90, 4, g.lin([(0, P["wood_light"]), (1, P["wood"])]))
    for x in range(654, 740, 16):
        g.rect(x, 121, 2.5, 9, P["wood_dark"])
    # shore: sand, then the lawn of the ground floor with reeds, a bench and lanterns
    g.path(f"M0 128 Q{W / 4} 124 {W / 2} 128 Q{3 * W / 4} 132 {W} 128 L{W} {H} L0 {H} Z",
           fill=g.lin([(0, "#ead7a8"), (1, "#d9bf86")]))
    g.path(f"M0 140 Q{W / 4} 137 {W / 2} 140 Q{3 * W / 4} 143 {W} 140 L{W} {H} L0 {H} Z",
           fill=g.lin([(0, P["grass"]), (1, P["grass_dark"])]))
    for x in (14, 22, 95, 180, 188, 262, 410, 470, 478, 560, 760, 768, 775, 880, 930):
        for k in range(3):
            g.line(x + k * 3, 131, x + k * 3 + (k - 1) * 2, 116 + k * 3 + (x % 4), "#6f8f3a", 1.2)
        g.ellipse(x + 3, 118 + x % 4, 1.2, 3, "#7a4a2a")
    for x in (120, 600):
        g.rect(x, 150, 26, 3, P["wood"])
        g.rect(x, 144, 26, 2.5, P["wood"])
        g.rect(x + 2, 150, 2, 8, P["wood_dark"])
        g.rect(x + 22, 150, 2, 8, P["wood_dark"])
    for x in (420, 860):
        g.rect(x, 130, 2, 28, P["ink"])
        g.rect(x - 3, 126, 8, 6, P["lamp_on"], rx=1.5)


SETS = (
    # name, title, columns, floors, usemask, foreground, drawing
    ("standard", "Grüne Wiese", 10, 5, 0, 1, standard),
    ("tal", "Bergtal", 10, 7, 1, 1, valley),
    ("ufer", "Seeufer", 8, 4, 0, 0, lakeside),
)


def info(draw, width, height):
    """The set's backdrop of the room-information panel."""
    def picture(g):
        g.rect(0, 0, 120, 40, g.lin([(0, "#32c8fc"), (1, "#bfe9fb")]))
        scale = 40 / height
        g.add(f'<g transform="scale({scale:.5f})">')
        inner = Svg(width, height)
        draw(inner)
        g.defs.extend(d.replace('id="', 'id="i').replace("url(#", "url(#i") for d in inner.defs)
        for item in inner.items:
            g.add(item.replace("url(#", "url(#i"))
        g.add("</g>")
    return picture


def ini_text(name, title, columns, floors, usemask, foreground):
    return ("[Velmora]\n"
            f"backgroundtitle={title}\n"
            f"width={columns}\nheight={floors}\nusemask={usemask}\nforeground={foreground}\n"
            f"file={name}.png\ninfo={name}info.png\n")


def outputs():
    """(kind, output, source, width, height, drawing or text)"""
    out = []
    for name, title, columns, floors, usemask, foreground, draw in SETS:
        w, h = columns * 120, floors * 40
        out.append(("black" if usemask else "png", f"{ROOMS}{name}.png", f"landscape_{name}.svg", w, h, draw))
        out.append(("png", f"{ROOMS}{name}info.png", f"landscape_{name}info.svg", 120, 40, info(draw, w, h)))
        out.append(("copy", f"{ROOMS}{name}.ini", f"landscape_{name}.ini", 0, 0,
                    ini_text(name, title, columns, floors, usemask, foreground)))
    return out


def main(argv):
    if len(argv) == 2 and argv[1] == "list":
        for kind, output, source, *_ in outputs():
            print(f"{kind}|{output}|{source}")
        return 0
    if len(argv) == 3 and argv[1] == "svg":
        os.makedirs(argv[2], exist_ok=True)
        for kind, _output, source, w, h, content in outputs():
            target = os.path.join(argv[2], source)
            if kind == "copy":  # ini files of the game are Windows-1252 with CR LF
                with open(target, "w", encoding="cp1252", newline="\r\n") as f:
                    f.write(content)
                continue
            g = Svg(w, h)
            content(g)
            with open(target, "w", encoding="utf-8") as f:
                f.write(g.svg())
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
