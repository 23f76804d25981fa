"""Pictures of the info bar over the play field's left edge, and the two full pictures shown over it.

The bar is 187 pixels wide: a cream glass panel with a burgundy spine on its right 8 pixels, which
stays visible when the bar is slid out (the player then sees the spine and the toggle arrow). Its
three background pieces join seamlessly: alpha1 (top, 50 high), alpha2 (middle, stretched to any
height, so it only varies from left to right) and alpha3 (bottom, 50 high). The pieces' sizes
follow the positions at which the bar draws its items (clock centre 17,17 inside the clock face,
pause button 28 x 28, minimap button 165 x 31, frame round the 100 x 103 map with its caption tab).
arrow, bminimap, stoppuhr and mapframe are keyed with magenta; the others carry an alpha channel.
"""
import math

from art_palette import P

BAR_W = 187
SPINE_X = 179  # the spine runs from here to the right edge
INK = P["ink"]


def star_points(cx, cy, r, inner=0.45, points=5):
    out = []
    for k in range(points * 2):
        a = math.radians(-90 + k * 180 / points)
        rr = r if k % 2 == 0 else r * inner
        out.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return "M" + " L".join(out) + " Z"


# ---------------------------------------------------------------- bar background
def _bar_body(g, y, h, top_round=False, bottom_round=False):
    """The panel and its spine over rows y..y+h; the outer right corners round off when asked."""
    body = g.lin([(0, "#fffaf0", 0.93), (0.8, "#f7ecd8", 0.93), (1, "#efdfc3", 0.95)], 0, 0, 1, 0)
    spine = g.lin([(0, P["lux_blanket"]), (0.55, "#b8454b"), (1, P["lux_blanket_dark"])], 0, 0, 1, 0)
    r = 7
    top = y + (r if top_round else 0)
    bottom = y + h - (r if bottom_round else 0)
    outline = (f"M0 {y} L{BAR_W - (r if top_round else 0)} {y} "
               + (f"Q{BAR_W} {y} {BAR_W} {top} " if top_round else "")
               + f"L{BAR_W} {bottom} "
               + (f"Q{BAR_W} {y + h} {BAR_W - r} {y + h} " if bottom_round else "")
               + f"L0 {y + h} Z")
    g.path(outline, fill=body)
    g.add(f'<clipPath id="spine{y}"><path d="{outline}"/></clipPath>')
    g.add(f'<g clip-path="url(#spine{y})">')
    g.rect(SPINE_X, y, BAR_W - SPINE_X, h, spine)
    g.rect(SPINE_X, y, 1, h, P["gold"])
    g.rect(SPINE_X + 1, y, 1, h, "#ffffff", extra='opacity="0.25"')
    g.add("</g>")


def alpha_top(g):
    _bar_body(g, 0, 50, top_round=True)
    g.rect(0, 0, SPINE_X, 3, g.lin([(0, P["gold"]), (1, P["gold_dark"])]))
    g.rect(0, 3, SPINE_X, 1, "#000000", extra='opacity="0.10"')
    # a slim ornament under which the stars sit
    g.line(14, 21, 78, 21, P["gold_dark"], 0.8, 'opacity="0.7"')
    g.line(100, 21, 166, 21, P["gold_dark"], 0.8, 'opacity="0.7"')
    g.path("M89 15 L95 21 L89 27 L83 21 Z", fill=P["gold"], stroke=P["gold_dark"], width=0.8)
    g.circle(89, 21, 1.5, "#fff6d8")


def alpha_middle(g):
    _bar_body(g, 0, g.height)


def alpha_bottom(g):
    _bar_body(g, 0, 50, bottom_round=True)
    g.rect(0, 46, SPINE_X, 1, "#000000", extra='opacity="0.10"')
    g.rect(0, 47, SPINE_X, 3, g.lin([(0, P["gold"]), (1, P["gold_dark"])]))


# ---------------------------------------------------------------- small bar items
def arrow(g, left):
    """The toggle arrow: points left to slide the bar out, right to bring it back."""
    d = "M9.5 1.5 L9.5 10.5 L2 6 Z" if left else "M2.5 1.5 L2.5 10.5 L10 6 Z"
    g.path(d, fill=g.lin([(0, "#6f9ccc"), (1, "#3f6a9c")]), stroke="#22405f", width=1)


def star_icon(g, lit):
    c = g.width / 2
    r = g.width / 2 - 0.8
    if lit:
        g.circle(c, c + 0.5, r, g.rad([(0, P["glow"], 0.55), (1, P["glow"], 0)]))
        g.path(star_points(c, c + 0.6, r, 0.47), fill=g.lin([(0, "#ffe58a"), (0.5, P["gold"]), (1, P["gold_dark"])]),
               stroke="#8a6214", width=1)
        g.path(star_points(c - r * 0.12, c - r * 0.05, r * 0.42, 0.47), fill="#fff8d6", extra='opacity="0.55"')
    else:
        g.path(star_points(c, c + 0.6, r, 0.47), fill=g.lin([(0, "#f1ebe0"), (1, "#d9cfbf")]),
               stroke="#a89c88", width=1)


def warn(g, active):
    """Mishap sign: a warning triangle, red when mishaps are booked, quiet grey without."""
    fill = g.lin([(0, "#ffb347"), (1, "#e0492f")]) if active else g.lin([(0, "#e9e4da"), (1, "#c7bfb1")])
    edge = "#8e2414" if active else "#9a9080"
    g.path("M16 2.5 Q17.2 2.5 17.9 3.7 L30.2 26.8 Q30.9 28.5 29 28.5 L3 28.5 Q1.1 28.5 1.8 26.8 L14.1 3.7 "
           "Q14.8 2.5 16 2.5 Z", fill=fill, stroke=edge, width=1.5)
    mark = "#ffffff" if active else "#f7f3ec"
    g.path("M14.6 10 L17.4 10 L16.8 20 L15.2 20 Z", fill=mark)
    g.circle(16, 23.8, 1.7, mark)
    if active:
        g.path("M16 4.5 L5 25", stroke="#ffffff", width=1.2, extra='opacity="0.35"')


def check(g, ticked):
    g.rect(0.5, 0.5, 13, 13, g.lin([(0, "#ffffff"), (1, "#e8e1d4")]), rx=2.5,
           extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
    if ticked:
        g.path("M3.2 7.2 L5.9 10 L10.9 3.6", stroke=P["lux_blanket"], width=2.2)


def bminimap(g, pressed):
    """The button that opens the minimap window while the small map is switched off."""
    top, bottom = ("#cdb591", "#eadcc2") if pressed else ("#fffaf0", "#e8d4b0")
    g.rect(1, 1, 163, 29, g.lin([(0, top), (1, bottom)]), rx=7,
           extra=f'stroke="{P["wood_dark"] if pressed else P["wood"]}" stroke-width="1.5"')
    if pressed:  # sunk in: a shadow along the upper inner edge
        g.path("M4 9 Q4 3 10 3 L155 3 Q161 3 161 9", stroke="#000000", width=2, extra='opacity="0.18"')
    else:
        g.rect(5, 3, 155, 10, "#ffffff", rx=5, extra='opacity="0.45"')
    o = 1 if pressed else 0
    # a tiny hotel map: coloured cells as the minimap shows them
    cells = ((0, 0, P["green"]), (1, 0, P["red"]), (2, 0, P["green"]), (0, 1, P["blanket"]),
             (1, 1, "#2a3f8f"), (2, 1, P["red"]), (0, 2, "#2437c9"), (1, 2, "#2437c9"), (2, 2, "#8d8d8d"))
    g.rect(10 + o, 6 + o, 24, 20, P["ink"], rx=2)
    for cx, cy, colour in cells:
        g.rect(12 + o + cx * 7, 8 + o + cy * 6, 6, 5, colour)
    g.text(96 + o, 20 + o, "Mini-Map öffnen", 11, INK)


def stopwatch(g, pressed):
    """The pause button: a stopwatch; the pressed picture sinks by one pixel and dims."""
    o = 1 if pressed else 0
    cx, cy = 14 + o, 15.5 + o
    g.rect(12 + o, 1.5 + o, 4, 3, P["steel_dark"], rx=0.8)
    g.line(21 + o, 6 + o, 23 + o, 4 + o, P["steel_dark"], 2)
    g.circle(cx, cy, 11, g.lin([(0, P["steel_light"]), (1, P["steel_dark"])]), 'stroke="#4c5660" stroke-width="1"')
    face = g.rad([(0, "#f4efe6" if pressed else "#ffffff"), (1, "#d8d0c2" if pressed else "#ece6da")], 0.4, 0.35, 0.7)
    g.circle(cx, cy, 8.6, face)
    for k in range(12):
        a = math.radians(k * 30)
        g.line(cx + 7.2 * math.cos(a), cy + 7.2 * math.sin(a), cx + 8.2 * math.cos(a), cy + 8.2 * math.sin(a),
               "#7b6f60", 0.7)
    # pause bars in the face tell what the button does
    g.rect(cx - 3.6, cy - 4, 2.6, 8, P["lux_blanket"], rx=0.6)
    g.rect(cx + 1, cy - 4, 2.6, 8, P["lux_blanket"], rx=0.6)


def tutorial(g):
    """The tutorial button: the manager's speech bubble with a question mark."""
    g.path("M3 1.5 L21 1.5 Q23 1.5 23 3.5 L23 12.5 Q23 14.5 21 14.5 L10 14.5 L5 18.5 L6 14.5 L3 14.5 "
           "Q1 14.5 1 12.5 L1 3.5 Q1 1.5 3 1.5 Z", fill=g.lin([(0, "#7fb0e0"), (1, P["blanket_dark"])]),
           stroke="#26446b", width=1)
    g.text(12, 12.3, "?", 11, "#ffffff")


def clock(g):
    """The clock face; the bar draws the hands from the face's centre (17, 17)."""
    c = 17
    g.circle(c, c, 16.6, g.lin([(0, "#ffe7a3"), (0.5, P["gold"]), (1, P["gold_dark"])]),
             'stroke="#7a5812" stroke-width="0.8"')
    g.circle(c, c, 14.6, g.rad([(0, "#33486a"), (1, "#1b2639")], 0.45, 0.4, 0.7))
    for k in range(12):
        a = math.radians(k * 30)
        inner = 11.2 if k % 3 == 0 else 12.4
        g.line(c + inner * math.cos(a), c + inner * math.sin(a), c + 13.6 * math.cos(a), c + 13.6 * math.sin(a),
               "#f3e6cf", 1.4 if k % 3 == 0 else 0.8)
    g.circle(c, c, 1.6, P["gold"])
    g.path(f"M{c - 11} {c - 6} Q{c} {c - 15} {c + 11} {c - 6}", stroke="#ffffff", width=1, extra='opacity="0.18"')


def map_frame(g):
    """Frame round the small map (100 x 103 at 2, 2) with the caption tab that opens the minimap window."""
    wood = g.lin([(0, P["wood_light"]), (1, P["wood_dark"])])
    g.path("M4 0 L100 0 Q104 0 104 4 L104 105 Q104 109 100 109 L80 109 L80 122 Q80 126 76 126 L20 126 "
           "Q16 126 16 122 L16 109 L4 109 Q0 109 0 105 L0 4 Q0 0 4 0 Z", fill=wood)
    g.rect(0.5, 0.5, 103, 108, "none", rx=3.5, extra=f'stroke="{P["gold"]}" stroke-width="1"')
    g.rect(2, 2, 100, 103, "#FF00FF")  # the map shows through here
    g.rect(18, 110, 60, 14, g.lin([(0, "#fffaf0"), (1, "#ecdcc0")]), rx=3)
    g.text(48, 120.5, "Mini-Map", 9, INK)


# ---------------------------------------------------------------- full pictures
def game_over(g):
    """Shown in the middle of the greyed screen when the hotel has to close."""
    w, h = g.width, g.height
    g.line(w / 2 - 90, 0, w / 2 - 60, 46, P["steel_dark"], 3)
    g.line(w / 2 + 90, 0, w / 2 + 60, 46, P["steel_dark"], 3)
    g.rect(18, 48, w - 36, h - 62, "#000000", rx=18, extra='opacity="0.25" transform="translate(4 6)"')
    g.rect(18, 44, w - 36, h - 62, g.lin([(0, "#c9444c"), (1, "#7e2429")]), rx=18,
           extra=f'stroke="{P["gold"]}" stroke-width="5"')
    g.rect(30, 56, w - 60, h - 86, "none", rx=12, extra='stroke="#f6d98a" stroke-width="1.5" opacity="0.7"')
    for x in (w / 2 - 60, w / 2 + 60):
        g.circle(x, 46, 5, P["gold"], 'stroke="#7a5812" stroke-width="1.5"')
    g.text(w / 2, 118, "Spiel vorbei", 46, "#fff6e0", extra='stroke="#5a1519" stroke-width="1"')
    g.text(w / 2, 156, "Das Hotel schließt seine Türen.", 18, "#f6d98a", weight="normal")


def no_map(g):
    """Stands in for a savegame's preview when the savegame has none (100 x 103 like a minimap)."""
    g.rect(0, 0, 100, 103, g.lin([(0, "#eef3f7"), (1, "#d5dee6")]))
    for y in range(6, 103, 8):
        g.line(0, y, 100, y, "#ffffff", 0.6, 'opacity="0.7"')
    g.rect(31, 18, 38, 44, "#c5ccd3", rx=2)
    for r in range(4):
        for c in range(3):
            g.rect(35 + c * 11, 22 + r * 10, 8, 7, "#eef1f4", rx=1)
    g.rect(25, 62, 50, 3, "#a9b3bd")
    g.circle(70, 24, 11, "#ffffff", f'stroke="{P["red"]}" stroke-width="3"')
    g.line(62.5, 31.5, 77.5, 16.5, P["red"], 3)
    g.text(50, 82, "Keine", 11, "#5e6a75")
    g.text(50, 95, "Vorschau", 11, "#5e6a75")


I = "Data/Images/"
PICTURES = [
    (I + "alpha1.png", BAR_W, 50, "png", alpha_top),
    (I + "alpha2.png", BAR_W, 16, "png", alpha_middle),
    (I + "alpha3.png", BAR_W, 50, "png", alpha_bottom),
    (I + "arrow1.png", 12, 12, "magenta", lambda g: arrow(g, True)),
    (I + "arrow2.png", 12, 12, "magenta", lambda g: arrow(g, False)),
    (I + "star1.png", 20, 20, "png", lambda g: star_icon(g, False)),
    (I + "star2.png", 20, 20, "png", lambda g: star_icon(g, True)),
    (I + "warn1.png", 32, 32, "png", lambda g: warn(g, False)),
    (I + "warn2.png", 32, 32, "png", lambda g: warn(g, True)),
    (I + "check1.png", 14, 14, "png", lambda g: check(g, False)),
    (I + "check2.png", 14, 14, "png", lambda g: check(g, True)),
    (I + "bminimap1.png", 165, 31, "magenta", lambda g: bminimap(g, False)),
    (I + "bminimap2.png", 165, 31, "magenta", lambda g: bminimap(g, True)),
    (I + "stoppuhr1.png", 28, 28, "magenta", lambda g: stopwatch(g, False)),
    (I + "stoppuhr2.png", 28, 28, "magenta", lambda g: stopwatch(g, True)),
    (I + "tutorial.png", 24, 20, "png", tutorial),
    (I + "mapframe.png", 104, 127, "magenta", map_frame),
    (I + "clock.png", 34, 34, "png", clock),
    (I + "gameover.png", 420, 220, "png", game_over),
    (I + "nomap.png", 100, 103, "png", no_map),
]
