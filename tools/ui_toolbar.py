"""The main window's toolbar pictures (btn/1.gif .. 12.gif, highlighted 1b.gif .. 12b.gif) and the
play field's mouse cursors with their hot spots.

Toolbar pictures are 32 x 32, in the buttons' order: 1 new hotel, 2 load, 3 save, 4 events,
5 order food, 6 staff, 7 administration, 8 finances, 9 build, 10 demolish, 11 minimap, 12 help.
The highlighted form adds a warm glow behind the same drawing.

Cursors are 32 x 32 PNG with alpha; the pixel that points (the hot spot) of each is written to
Data/Images/cursors.ini, section = cursor name, keys "file", "hotx", "hoty" (pixels from the
picture's top-left corner). The pointers all share the arrow's tip at (1, 1); the hand points
with its index finger.
"""
from art_palette import P
from ui_icons import coin, floppy, person, _lin

INK = P["ink"]
OUT = 'stroke="#3a2f28" stroke-width="1"'


# ---------------------------------------------------------------- toolbar drawings (32 x 32)
def new_hotel(g):
    g.rect(4.5, 8.5, 18, 21, _lin(g, P["wall"], P["wall_dark"]), extra=OUT)
    g.path("M3 9 L13.5 2.5 L24 9 Z", fill=_lin(g, "#c9574b", "#8e2f36"), stroke=INK, width=1)
    for r in range(3):
        for c in range(3):
            g.rect(7 + c * 5, 11.5 + r * 5, 3, 3, P["glass"], extra='stroke="#6e4223" stroke-width="0.6"')
    g.rect(11.5, 25, 4, 4.5, P["wood_dark"])
    g.circle(24, 23, 7, _lin(g, "#6fcf7f", P["green"]), 'stroke="#1f5a33" stroke-width="1"')
    g.rect(20, 22, 8, 2, "#ffffff")
    g.rect(23, 19, 2, 8, "#ffffff")


def load(g):
    g.path("M2.5 8.5 L11 8.5 L13 11 L27.5 11 L27.5 27.5 L2.5 27.5 Z", fill=_lin(g, "#e7b65a", "#b9802a"),
           stroke="#6e4a12", width=1)
    g.path("M2.5 27.5 L6.5 15.5 L30.5 15.5 L27.5 27.5 Z", fill=_lin(g, "#ffd98a", "#e8a94a"), stroke="#6e4a12", width=1)
    g.path("M16 3 L22 9 L18.5 9 L18.5 14 L13.5 14 L13.5 9 L10 9 Z", fill=P["blanket"], stroke="#1c3a63", width=1)


def save(g):
    floppy(g, 2, 2, 28)


def events(g):
    g.rect(5.5, 4.5, 21, 25, _lin(g, "#ffffff", "#ece6da"), rx=1.5, extra=OUT)
    g.rect(11.5, 2.5, 9, 4, P["steel_dark"], rx=1.5, extra=OUT)
    colours = (P["green"], P["blanket"], P["red"], P["gold"])
    for i, colour in enumerate(colours):
        y = 10.5 + i * 4.8
        g.circle(9.5, y, 1.5, colour)
        g.line(13, y, 23, y, "#7b6f60", 1.2)


def order(g):
    g.rect(2.5, 9.5, 17, 13, _lin(g, "#ffffff", "#dcd6cc"), rx=1, extra=OUT)
    # an apple and a bottle on the lorry's side
    g.circle(8.5, 16.5, 3.3, g.rad([(0, "#f26b5b"), (1, "#a8231b")], 0.35, 0.35, 0.7))
    g.path("M8.5 13.5 Q10 11 12 11.5 Q10.5 13.8 8.5 13.5 Z", fill=P["leaf"])
    g.path("M14.5 12.5 L16 12.5 L16 14.2 Q17 15 17 16.5 L17 20 L13.5 20 L13.5 16.5 Q13.5 15 14.5 14.2 Z",
           fill=P["green"])
    g.path("M19.5 13.5 L25.5 13.5 L29.5 18.5 L29.5 22.5 L19.5 22.5 Z", fill=_lin(g, "#6f9fd8", "#2f5d9a"),
           stroke="#1c3a63", width=1)
    g.path("M21 15 L24.8 15 L27.5 18.5 L21 18.5 Z", fill=P["glass"])
    for x in (8, 24):
        g.circle(x, 24, 3, "#2a2a2a", 'stroke="#000000" stroke-width="0.6"')
        g.circle(x, 24, 1.2, P["steel_light"])
    g.line(1, 27.5, 31, 27.5, "#9a958c", 1)


def staff(g):
    person(g, 11, 6, P["blanket"], 1.7)
    person(g, 21, 8, P["lux_blanket"], 1.6)
    g.path("M17.4 9.3 L24.6 9.3 L24 7 L18 7 Z", fill=P["lux_blanket_dark"])
    g.rect(17.4, 9, 7.2, 1.2, P["gold"])


def administration(g):
    g.rect(3.5, 11.5, 25, 16, _lin(g, "#a86a3a", "#6e4223"), rx=2.5, extra='stroke="#3a2414" stroke-width="1"')
    g.path("M12 11.5 L12 8 Q12 6.5 13.5 6.5 L18.5 6.5 Q20 6.5 20 8 L20 11.5", stroke="#3a2414", width=1.6)
    g.line(3.5, 18.5, 28.5, 18.5, "#3a2414", 1)
    g.rect(14, 16.5, 4, 4, P["gold"], rx=0.8, extra='stroke="#7a5812" stroke-width="0.8"')
    g.rect(5, 12.5, 22, 2, "#ffffff", rx=1, extra='opacity="0.25"')


def finances(g):
    g.line(3, 28.5, 29, 28.5, INK, 1)
    for i, (h, colour) in enumerate(((8, P["red"]), (13, P["orange"]), (18, P["green"]))):
        x = 4.5 + i * 6.5
        g.rect(x, 28 - h, 5, h, _lin(g, colour, colour), extra=OUT)
    coin(g, 24, 10, 6.5)


def build(g):
    for row in range(3):
        for c in range(3):
            x = 3.5 + c * 8 - (4 if row % 2 else 0)
            x0, w = max(x, 3.5), min(x + 7, 24.5) - max(x, 3.5)
            g.rect(x0, 28.5 - (row + 1) * 6, w, 5, _lin(g, "#d9735a", "#a8472f"),
                   extra='stroke="#5e2414" stroke-width="0.8"')
    g.path("M17 12 L29 4 L30.5 6 L20 14 Z", fill=_lin(g, P["steel_light"], P["steel_dark"]), stroke="#3c4650", width=1)
    g.line(17.5, 13, 13, 16.5, P["wood_dark"], 2.6)


def demolish(g):
    g.line(10, 1, 16, 14, "#4c5660", 1.4, 'stroke-dasharray="2 1"')
    g.circle(17.5, 17.5, 6.5, g.rad([(0, "#6a6f78"), (1, "#16181c")], 0.35, 0.3, 0.75),
             'stroke="#000000" stroke-width="0.6"')
    g.ellipse(15.6, 15.4, 1.6, 2, "#ffffff", 'opacity="0.35"')
    for x, y, r in ((26, 24, 0), (28.5, 19, 20), (24.5, 28.5, -15), (29, 28, 40)):
        g.rect(x - 2, y - 1.5, 4, 3, "#c85a44",
               extra=f'transform="rotate({r} {x} {y})" stroke="#5e2414" stroke-width="0.6"')
    g.line(3, 29.5, 29, 29.5, "#9a958c", 1)


def minimap(g):
    g.path("M2.5 6.5 L11 3.5 L21 6.5 L29.5 3.5 L29.5 25.5 L21 28.5 L11 25.5 L2.5 28.5 Z",
           fill=_lin(g, "#fffaf0", "#e8d8b8"), stroke="#6e4a12", width=1)
    g.line(11, 3.5, 11, 25.5, "#b9a584", 0.8)
    g.line(21, 6.5, 21, 28.5, "#b9a584", 0.8)
    cells = ((0, 0, P["green"]), (1, 0, P["red"]), (0, 1, "#2a3f8f"), (1, 1, P["green"]), (2, 1, P["red"]),
             (0, 2, "#2437c9"), (1, 2, "#2437c9"), (2, 2, "#8d8d8d"))
    for cx, cy, colour in cells:
        g.rect(8 + cx * 5.5, 10 + cy * 4.5, 4.5, 3.5, colour)


def help_icon(g):
    g.circle(16, 16, 13.5, "#ffffff", 'stroke="#7a2020" stroke-width="1"')
    for k in range(4):
        g.add(f'<path d="M16 2.5 A13.5 13.5 0 0 1 25.5 6.5 L21 11 A7 7 0 0 0 16 9 Z" fill="{P["red"]}" '
              f'transform="rotate({k * 90 + 23} 16 16)"/>')
    g.circle(16, 16, 7, "#2f5d9a", 'stroke="#1c3a63" stroke-width="1"')
    g.text(16, 20.2, "?", 11, "#ffffff")


BUTTONS = (new_hotel, load, save, events, order, staff, administration, finances, build, demolish, minimap, help_icon)


def highlighted(draw):
    def lit(g):
        g.rect(0.5, 0.5, 31, 31, g.lin([(0, "#fff8dc"), (1, "#ffd98a")]), rx=6,
               extra=f'stroke="{P["gold"]}" stroke-width="1"')
        draw(g)
    return lit


# ---------------------------------------------------------------- cursors (32 x 32)
POINTER = "M1 1 L1 24 L6.6 18.6 L10.4 27.4 L14.2 25.8 L10.4 17.2 L18 17.2 Z"


def pointer(g):
    g.path(POINTER, fill="#000000", extra='opacity="0.25" transform="translate(1.5 1.5)"')
    g.path(POINTER, fill=_lin(g, "#ffffff", "#efe4cf"), stroke=INK, width=1.3)


def cursor_normal(g):
    pointer(g)
    g.path("M2.6 4.2 L2.6 10 L6 7.5 Z", fill=P["gold"], extra='opacity="0.8"')


def cursor_build(g):
    pointer(g)
    g.rect(17.5, 17.5, 13, 13, _lin(g, "#ffe072", "#e8a91c"), rx=3, extra='stroke="#7a5812" stroke-width="1"')
    g.rect(20, 23, 8, 2, INK)
    g.rect(23, 20, 2, 8, INK)


def cursor_demolish(g):
    pointer(g)
    g.circle(24, 24, 7, _lin(g, "#f0695c", "#b3231a"), 'stroke="#6e1410" stroke-width="1"')
    g.line(20.8, 20.8, 27.2, 27.2, "#ffffff", 2)
    g.line(27.2, 20.8, 20.8, 27.2, "#ffffff", 2)


HAND = ("M10 1.5 Q12.5 1.5 12.5 4 L12.5 12 Q14.5 10.8 16.5 12 Q18.8 11.2 20.5 13 Q23 12.4 24.5 14.5 L24.5 21 "
        "Q24.5 26 21 28.5 L12.5 28.5 Q9.5 26.5 7.5 23 L3.5 16.5 Q2.8 14.5 4.6 13.8 Q6.3 13.4 7.5 15 L7.5 4 "
        "Q7.5 1.5 10 1.5 Z")


def cursor_hand(g):
    g.path(HAND, fill="#000000", extra='opacity="0.25" transform="translate(1.5 1.5)"')
    g.path(HAND, fill=_lin(g, "#ffffff", "#f3e6cf"), stroke=INK, width=1.3)
    for x in (12.5, 16.5, 20.5):
        g.line(x, 13.5, x, 18, "#9a8c78", 0.9)
    g.rect(11, 25.5, 11, 3, P["blanket"], rx=1, extra='stroke="#1c3a63" stroke-width="0.8"')


CURSORS = (("normal", cursor_normal, 1, 1), ("build", cursor_build, 1, 1), ("demolish", cursor_demolish, 1, 1),
           ("hand", cursor_hand, 10, 1))

I = "Data/Images/"
PICTURES = (
    [(f"{I}btn/{n}.gif", 32, 32, "gif", draw) for n, draw in enumerate(BUTTONS, 1)]
    + [(f"{I}btn/{n}b.gif", 32, 32, "gif", highlighted(draw)) for n, draw in enumerate(BUTTONS, 1)]
    + [(f"{I}Cursors/{name}.png", 32, 32, "png", draw) for name, draw, _x, _y in CURSORS]
)

TEXT_FILES = [(I + "cursors.ini",
               "; The play field's mouse cursors: picture (under Data/Images) and hot spot, the pixel that\n"
               "; points, counted from the picture's top-left corner.\n"
               + "".join(f"\n[{name}]\nfile=Cursors/{name}.png\nhotx={x}\nhoty={y}\n" for name, _d, x, y in CURSORS))]
