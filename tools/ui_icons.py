"""Small pictures of the windows' image lists: event log, staff tabs, message box, food kinds, minimap
radius rows, music list and buttons, savegame list, option tabs, and the main window's stars, sound
and status pictures.

Every icon is drawn for its size (16 or 32 pixels, a few 24): simple shapes with a dark outline on
half-pixel coordinates so one-pixel lines stay crisp, a gentle gradient for depth, the game's
palette. File names and their meanings are listed in PICTURES at the end.
"""
import math

from art_palette import P
from ui_infobar import star_points, star_icon

INK = P["ink"]
OUT = 'stroke="#3a2f28" stroke-width="1"'


def _lin(g, a, b):
    return g.lin([(0, a), (1, b)])


# ---------------------------------------------------------------- shared shapes
def coin(g, cx, cy, r, text="$"):
    g.circle(cx, cy, r, _lin(g, "#ffe58a", P["gold_dark"]), 'stroke="#7a5812" stroke-width="1"')
    g.circle(cx, cy, r - 2, "none", 'stroke="#fff3c2" stroke-width="0.8" opacity="0.7"')
    g.text(cx, cy + r * 0.45, text, r * 1.25, "#7a5812")


def person(g, cx, top, shirt, scale=1.0):
    s = scale
    g.circle(cx, top + 2.6 * s, 2.4 * s, P["skin"], 'stroke="#3a2f28" stroke-width="0.8"')
    g.path(f"M{cx - 2.4 * s} {top + 2.4 * s} A{2.4 * s} {2.4 * s} 0 0 1 {cx + 2.4 * s} {top + 2.4 * s} "
           f"Q{cx} {top + 1.2 * s} {cx - 2.4 * s} {top + 2.4 * s} Z", fill=P["hair"])
    g.path(f"M{cx - 3.6 * s} {top + 11 * s} L{cx - 3.6 * s} {top + 8 * s} Q{cx - 3.6 * s} {top + 5.6 * s} "
           f"{cx - 1 * s} {top + 5.6 * s} L{cx + 1 * s} {top + 5.6 * s} Q{cx + 3.6 * s} {top + 5.6 * s} "
           f"{cx + 3.6 * s} {top + 8 * s} L{cx + 3.6 * s} {top + 11 * s} Z", fill=shirt, stroke=INK, width=0.8)


def arrow_right(g, x, y, length, colour, head=3.5, width=2.2):
    g.line(x, y, x + length - head * 0.6, y, colour, width)
    g.path(f"M{x + length - head} {y - head} L{x + length} {y} L{x + length - head} {y + head} Z", fill=colour)


def arrow_left(g, x, y, length, colour, head=3.5, width=2.2):
    g.line(x + head * 0.6, y, x + length, y, colour, width)
    g.path(f"M{x + head} {y - head} L{x} {y} L{x + head} {y + head} Z", fill=colour)


def disc(g, size, top, bottom, edge):
    c = size / 2
    g.circle(c, c, c - 1, g.lin([(0, top), (1, bottom)]), f'stroke="{edge}" stroke-width="1"')
    g.path(f"M{c - c * 0.62} {c - c * 0.3} Q{c} {c - c * 1.0} {c + c * 0.62} {c - c * 0.3}", stroke="#ffffff",
           width=max(1, size / 16), extra='opacity="0.35"')


def floppy(g, x, y, s, body="#3f6fb0"):
    """A floppy disk of s x s pixels at x, y."""
    k = s / 16
    g.path(f"M{x + 1.5 * k} {y + 1.5 * k} L{x + 12 * k} {y + 1.5 * k} L{x + 14.5 * k} {y + 4 * k} "
           f"L{x + 14.5 * k} {y + 14.5 * k} L{x + 1.5 * k} {y + 14.5 * k} Z", fill=_lin(g, body, "#23457a"),
           stroke="#1c2f4f", width=1)
    g.rect(x + 4 * k, y + 1.5 * k, 7 * k, 4.5 * k, "#d5dce3")
    g.rect(x + 8.5 * k, y + 2.3 * k, 1.6 * k, 3 * k, "#3f4a55")
    g.rect(x + 3.5 * k, y + 8.5 * k, 9 * k, 6 * k, "#fbf8f1", rx=0.5 * k)
    g.line(x + 5 * k, y + 10.5 * k, x + 11 * k, y + 10.5 * k, "#b9b0a0", 0.6 * k)
    g.line(x + 5 * k, y + 12.5 * k, x + 11 * k, y + 12.5 * k, "#b9b0a0", 0.6 * k)


def warning_triangle(g, s):
    k = s / 16
    g.path(f"M{8 * k} {1.2 * k} L{15.2 * k} {14.5 * k} L{0.8 * k} {14.5 * k} Z", fill=_lin(g, "#ffd24a", "#f08a2c"),
           stroke="#8a4a10", width=1)
    g.rect(7.1 * k, 5 * k, 1.8 * k, 5.2 * k, INK, rx=0.5 * k)
    g.circle(8 * k, 12.2 * k, 1.05 * k, INK)


# ---------------------------------------------------------------- event log (16 x 16)
def log_income(g):
    coin(g, 9.5, 9.5, 6)
    g.path("M1.5 6 L4 2.5 L6.5 6 Z", fill=P["green"], stroke="#1f5a33", width=0.6)
    g.rect(3.2, 5.5, 1.6, 4, P["green"])


def log_total(g):
    g.rect(2.5, 1.5, 11, 13, _lin(g, "#ffffff", "#ece6da"), rx=1, extra=OUT)
    for y in (4.5, 6.5, 8.5):
        g.line(4.5, y, 11.5, y, "#9a9080", 0.8)
    g.line(4.5, 11, 11.5, 11, P["red"], 0.9)
    g.line(4.5, 12.7, 11.5, 12.7, P["red"], 0.9)


def log_good_news(g):
    g.circle(8, 8, 6.5, _lin(g, "#ffe58a", "#f0b93a"), 'stroke="#8a6214" stroke-width="1"')
    g.circle(5.8, 6.4, 0.95, INK)
    g.circle(10.2, 6.4, 0.95, INK)
    g.path("M4.6 9.2 Q8 13 11.4 9.2", stroke=INK, width=1.1)


def log_star_lost(g):
    g.path(star_points(7, 8, 6.6, 0.47), fill=_lin(g, "#e9e1d2", "#b9ad98"), stroke="#7d725f", width=0.9)
    g.circle(12, 12, 3.6, P["red"], 'stroke="#7e1f1a" stroke-width="0.8"')
    g.line(10, 12, 14, 12, "#ffffff", 1.4)


def little_house(g, x):
    """A hotel front 8 pixels wide at x, for the guests' arrivals and departures."""
    g.path(f"M{x - 0.5} 7 L{x + 4} 2.5 L{x + 8.5} 7 Z", fill=P["lux_blanket"], stroke=INK, width=0.8)
    g.rect(x + 0.5, 6.5, 7, 8, _lin(g, P["wall"], P["wall_dark"]), extra='stroke="#3a2f28" stroke-width="0.8"')
    g.rect(x + 2.8, 10, 2.4, 4.5, P["wood_dark"])


def log_guests_out(g):
    little_house(g, 0.5)
    arrow_right(g, 8.5, 11, 7, P["red"], 3, 2)


def log_guests_in(g):
    little_house(g, 7.5)
    arrow_right(g, 0.5, 11, 7, P["green"], 3, 2)


def log_construction(g):
    g.path("M2 11 Q2 3.5 8 3.5 Q14 3.5 14 11 Z", fill=_lin(g, "#ffe072", "#e8a91c"), stroke="#7a5812", width=1)
    g.rect(7, 2.5, 2, 8.5, "#fff0a8", extra='opacity="0.8"')
    g.rect(0.5, 10.5, 15, 3, _lin(g, "#f6c945", "#d99a1c"), rx=1.2, extra='stroke="#7a5812" stroke-width="1"')


def log_food(g):
    g.path("M8 4.5 Q3 2 2 7 Q1.5 12 5 14.5 Q6.5 15.5 8 14.5 Q9.5 15.5 11 14.5 Q14.5 12 14 7 Q13 2 8 4.5 Z",
           fill=g.rad([(0, "#f26b5b"), (1, "#a8231b")], 0.35, 0.35, 0.7), stroke="#5e1410", width=0.9)
    g.path("M8 4.5 Q8 2.5 9 1", stroke=P["wood_dark"], width=1.1)
    g.path("M9 3 Q12 0.5 13.5 2.5 Q11.5 4.5 9 3 Z", fill=P["leaf"], stroke=P["leaf_dark"], width=0.6)
    g.ellipse(5.2, 7.5, 1.2, 2, "#ffffff", 'opacity="0.45"')


def log_savegame(g):
    floppy(g, 0, 0, 16)


def log_mishap(g):
    g.path("M8 1.2 L15.2 14.5 L0.8 14.5 Z", fill=_lin(g, "#ff7a5c", "#c8261b"), stroke="#6e1410", width=1)
    g.rect(7.1, 5, 1.8, 5.2, "#ffffff", rx=0.5)
    g.circle(8, 12.2, 1.05, "#ffffff")


# ---------------------------------------------------------------- staff tabs (16 x 16)
def staff_cooks(g):
    g.path("M4 9 Q1 9 1.5 6 Q2 3.5 4.5 4 Q5 1 8 1.5 Q11 1 11.5 4 Q14 3.5 14.5 6 Q15 9 12 9 Z",
           fill=_lin(g, "#ffffff", "#ddd6c8"), stroke=INK, width=1)
    g.rect(4, 9, 8, 5.5, _lin(g, "#ffffff", "#ddd6c8"), extra=OUT)
    g.line(5, 11.5, 11, 11.5, "#b9b0a0", 0.8)


def staff_cleaning(g):
    g.path("M3 6.5 L13 6.5 L11.5 14.5 L4.5 14.5 Z", fill=_lin(g, "#6fb0e8", "#2f6aa8"), stroke="#1c3f66", width=1)
    g.path("M3 6.5 Q8 0.5 13 6.5", stroke=INK, width=1)
    for cx, cy, r in ((5.5, 5.2, 1.8), (8, 4.4, 2.1), (10.6, 5.2, 1.7)):
        g.circle(cx, cy, r, "#ffffff", 'stroke="#9fc4e6" stroke-width="0.6"')


def staff_reception(g):
    g.rect(7.2, 1.5, 1.6, 2.2, P["steel_dark"])
    g.path("M2.5 11.5 Q2.5 4 8 4 Q13.5 4 13.5 11.5 Z", fill=_lin(g, "#ffe58a", P["gold_dark"]),
           stroke="#7a5812", width=1)
    g.rect(1, 11.5, 14, 2.5, _lin(g, P["steel_light"], P["steel_dark"]), rx=1,
           extra='stroke="#4c5660" stroke-width="0.8"')
    g.path("M5 9.5 Q5 6.5 7.5 6", stroke="#fff6d8", width=1, extra='opacity="0.8"')


def staff_security(g):
    g.path("M8 1 L14 3.2 L14 7.5 Q14 12.5 8 15 Q2 12.5 2 7.5 L2 3.2 Z", fill=_lin(g, "#5b8fd0", "#24467a"),
           stroke="#172c4d", width=1)
    g.path(star_points(8, 8, 3.6, 0.45), fill=P["gold"])


def staff_bombs(g):
    g.circle(7, 9.5, 5.3, g.rad([(0, "#6a6f78"), (1, "#16181c")], 0.35, 0.3, 0.75),
             'stroke="#000000" stroke-width="0.6"')
    g.rect(9.5, 3.6, 3, 2.6, "#4c5660", extra='transform="rotate(40 11 4.9)"')
    g.path("M12 3.5 Q13 1.5 14.5 2", stroke=P["wood_light"], width=1)
    g.circle(14.6, 1.8, 1.3, "#ffd24a")
    g.ellipse(5.2, 7.6, 1.3, 1.8, "#ffffff", 'opacity="0.35"')


# ---------------------------------------------------------------- message box (32 x 32)
def box_critical(g):
    disc(g, 32, "#f0695c", "#b3231a", "#6e1410")
    g.line(11, 11, 21, 21, "#ffffff", 3.4)
    g.line(21, 11, 11, 21, "#ffffff", 3.4)


def box_question(g):
    disc(g, 32, "#6f9fd8", "#2f5d9a", "#1c3a63")
    g.text(16, 23.5, "?", 20, "#ffffff")


def box_exclamation(g):
    warning_triangle(g, 32)


def box_information(g):
    disc(g, 32, "#6f9fd8", "#2f5d9a", "#1c3a63")
    g.circle(16, 9.5, 2.2, "#ffffff")
    g.rect(14.2, 13, 3.6, 11, "#ffffff", rx=1)


# ---------------------------------------------------------------- food kinds (32 x 32)
def food_drinks(g):
    g.path("M9 3 L13 3 L13 8 Q16 10 16 14 L16 28.5 Q16 29.5 15 29.5 L7 29.5 Q6 29.5 6 28.5 L6 14 Q6 10 9 8 Z",
           fill=_lin(g, "#7fcf8a", "#2f7d4f"), stroke="#1e4a30", width=1)
    g.rect(8.6, 1.5, 4.8, 2.5, P["red"], rx=0.8)
    g.rect(7, 16, 8, 7, "#fbf8f1", rx=1)
    g.circle(11, 19.5, 2, P["orange"])
    g.path("M18.5 13.5 L28.5 13.5 L27 28.5 Q27 29.5 26 29.5 L21 29.5 Q20 29.5 20 28.5 Z",
           fill="#dff1fa", stroke="#5d8aa6", width=1)
    g.path("M19.3 18 L27.8 18 L27 28.5 L20 28.5 Z", fill=_lin(g, "#ffcf5a", P["orange"]))
    g.circle(22.5, 16, 1, "#ffffff")
    g.line(26, 8, 24, 22, P["red"], 1.2)


def food_meals(g):
    g.ellipse(16, 24, 14.5, 5.2, _lin(g, "#ffffff", "#d9d2c4"), OUT)
    g.ellipse(16, 23.2, 10, 3.2, "#efe9dd")
    g.path("M5.5 22 Q5.5 9 16 9 Q26.5 9 26.5 22 Z", fill=_lin(g, P["steel_light"], P["steel_dark"]),
           stroke="#4c5660", width=1)
    g.path("M9 19 Q9.5 12.5 15 11.5", stroke="#ffffff", width=1.4, extra='opacity="0.6"')
    g.circle(16, 7.5, 2.2, P["steel_dark"], 'stroke="#4c5660" stroke-width="0.8"')


def food_bakery(g):
    g.path("M3.5 22 Q2 12 11 9 Q16 7.5 21 9 Q30 12 28.5 22 Q28 25.5 24 25.5 L8 25.5 Q4 25.5 3.5 22 Z",
           fill=g.lin([(0, "#f2c27a"), (1, "#b9772e")]), stroke="#6e4223", width=1)
    for x in (10, 16, 22):
        g.path(f"M{x - 2.5} 13 Q{x} 16 {x + 2.5} 13", stroke="#fbe6b8", width=1.4)
    g.path("M6 23 L26 23", stroke="#8a5a33", width=0.8, extra='opacity="0.5"')


def food_fruit(g):
    g.path("M16 9 Q9 5 7 12 Q5.5 20 11 25 Q13.5 27 16 25.5 Q18.5 27 21 25 Q26.5 20 25 12 Q23 5 16 9 Z",
           fill=g.rad([(0, "#f26b5b"), (1, "#a8231b")], 0.35, 0.35, 0.7), stroke="#5e1410", width=1)
    g.path("M16 9 Q16 5 18 2.5", stroke=P["wood_dark"], width=1.6)
    g.path("M17.5 5 Q22 0.5 25 3.5 Q21.5 7 17.5 5 Z", fill=P["leaf"], stroke=P["leaf_dark"], width=0.8)
    g.ellipse(11.5, 13, 2, 3.2, "#ffffff", 'opacity="0.45"')
    g.path("M22 29.5 L30 20 Q31 22 29.5 24 Z", fill=_lin(g, "#ffae4a", P["orange"]), stroke="#8a4a10", width=0.8)
    g.path("M29.5 20.5 L31 17.5 M30 21 L31.5 19.5", stroke=P["leaf_dark"], width=1)


# ---------------------------------------------------------------- minimap radius rows (16 x 16)
def mini_lounge(g):
    g.rect(2.5, 6.5, 11, 5, _lin(g, "#c9574b", "#8e2f36"), rx=1.5, extra=OUT)
    g.rect(1, 8.5, 3, 5, "#a4343a", rx=1, extra=OUT)
    g.rect(12, 8.5, 3, 5, "#a4343a", rx=1, extra=OUT)
    g.rect(4, 11, 8, 2.5, "#c9574b", extra=OUT)
    g.line(3, 14, 3, 15.5, INK, 1)
    g.line(13, 14, 13, 15.5, INK, 1)


def mini_casino(g):
    g.rect(2.5, 2.5, 11, 11, _lin(g, "#ffffff", "#e2dccf"), rx=2.5, extra=OUT)
    for cx, cy in ((5.5, 5.5), (8, 8), (10.5, 10.5), (10.5, 5.5), (5.5, 10.5)):
        g.circle(cx, cy, 1.1, P["red"] if (cx, cy) == (8, 8) else INK)


def mini_kiosk(g):
    g.rect(1.5, 3.5, 13, 10, _lin(g, "#ffffff", "#e8e1d4"), extra=OUT)
    g.rect(3, 5, 5, 4, P["blanket"])
    for y in (6, 8):
        g.line(9.5, y, 13, y, "#7b6f60", 0.9)
    for y in (10.5, 12):
        g.line(3, y, 13, y, "#7b6f60", 0.9)


def mini_pool(g):
    g.rect(1, 1, 14, 14, _lin(g, "#a6e2f5", "#2f9ac8"), rx=2.5, extra='stroke="#1f5f80" stroke-width="1"')
    for y in (5.5, 9.5, 13):
        g.path(f"M2 {y} Q4 {y - 1.6} 6 {y} Q8 {y + 1.6} 10 {y} Q12 {y - 1.6} 14 {y}", stroke="#ffffff", width=1.1)


def mini_cinema(g):
    g.rect(1.5, 6.5, 13, 8, _lin(g, "#4a4a52", "#22222a"), extra=OUT)
    g.path("M1.5 2.5 L14 0.8 L14.5 4.2 L2 6 Z", fill="#f3f3f3", stroke=INK, width=0.9)
    for x in (4, 7.5, 11):
        g.line(x, 5.2, x + 1.6, 1.9, INK, 1.1)
    g.path("M6.5 8.5 L10.5 10.5 L6.5 12.5 Z", fill=P["gold"])


def mini_sports_hall(g):
    g.circle(8, 8, 6.5, g.rad([(0, "#ffb36a"), (1, "#d9661c")], 0.35, 0.35, 0.7), 'stroke="#6e2f0c" stroke-width="1"')
    g.line(8, 1.5, 8, 14.5, "#6e2f0c", 0.8)
    g.line(1.5, 8, 14.5, 8, "#6e2f0c", 0.8)
    g.path("M3.4 3.4 Q6.5 8 3.4 12.6 M12.6 3.4 Q9.5 8 12.6 12.6", stroke="#6e2f0c", width=0.8)


# ---------------------------------------------------------------- music window
def music_module(g):
    g.rect(1.5, 1.5, 13, 13, _lin(g, "#f3e6cf", "#d9c3a0"), rx=1.5, extra=OUT)
    for x in (5.5, 10.5):
        g.line(x, 2, x, 14, "#b9a584", 0.7)
    g.path("M7 12 L7 4.5 L12 3.5 L12 10.5", stroke=P["purple"], width=1.3)
    g.ellipse(5.6, 12, 1.8, 1.4, P["purple"])
    g.ellipse(10.6, 10.8, 1.8, 1.4, P["purple"])


def music_stream(g):
    g.path("M1.5 6 L4.5 6 L8.5 2.5 L8.5 13.5 L4.5 10 L1.5 10 Z", fill=_lin(g, P["steel_light"], P["steel_dark"]),
           stroke=INK, width=0.9)
    g.path("M10.5 5.5 Q12 8 10.5 10.5", stroke=P["blanket"], width=1.2)
    g.path("M12.5 3.5 Q15 8 12.5 12.5", stroke=P["blanket"], width=1.2)


def music_button(kind):
    def draw(g):
        disc(g, 24, "#fffaf0", "#e3cfab", P["wood"])
        colour = P["wood_dark"]
        if kind == "play":
            g.path("M9.5 7 L17.5 12 L9.5 17 Z", fill=colour)
        elif kind == "pause":
            g.rect(8, 7, 3, 10, colour, rx=0.8)
            g.rect(13, 7, 3, 10, colour, rx=0.8)
        elif kind == "previous":
            g.rect(6.5, 7.5, 2, 9, colour)
            g.path("M17.5 7.5 L17.5 16.5 L9.5 12 Z", fill=colour)
        else:
            g.rect(15.5, 7.5, 2, 9, colour)
            g.path("M6.5 7.5 L6.5 16.5 L14.5 12 Z", fill=colour)
    return draw


# ---------------------------------------------------------------- savegame list (32 x 32)
def savegame(state):
    def draw(g):
        floppy(g, 0, 0, 32, "#9a9a9a" if state == "invalid" else "#3f6fb0")
        if state == "invalid":
            g.circle(23, 23, 7, "#ffffff", f'stroke="{P["red"]}" stroke-width="2.4"')
            g.line(18.2, 27.8, 27.8, 18.2, P["red"], 2.4)
        elif state == "older":
            g.path("M17 25 L24 18 L24 21.5 L30.5 21.5 L30.5 28.5 L24 28.5 L24 32 Z", fill=P["red"],
                   stroke="#6e1410", width=1, extra='transform="translate(-1 -2)"')
    return draw


# ---------------------------------------------------------------- the savegame dialog's picture (48 x 48)
def savegame_dialog(saving):
    """A floppy with a green arrow going in (saving) or coming out (loading)."""
    def draw(g):
        floppy(g, 2, 10, 36)
        colour, edge = P["green"], "#1f5a24"
        if saving:  # pointing down onto the disk's label
            g.path("M33 4 L43 4 L43 16 L48 16 L38 27 L28 16 L33 16 Z", fill=colour, stroke=edge, width=1)
        else:  # pointing up, away from the disk
            g.path("M33 27 L43 27 L43 15 L48 15 L38 4 L28 15 L33 15 Z", fill=colour, stroke=edge, width=1)
    return draw


# ---------------------------------------------------------------- option tabs (16 x 16)
def tab_general(g):
    teeth = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 7 if k % 2 == 0 else 5.4
        teeth.append(f"{8 + r * math.cos(a):.2f} {8 + r * math.sin(a):.2f}")
    g.path("M" + " L".join(teeth) + " Z", fill=_lin(g, P["steel_light"], P["steel_dark"]), stroke="#3c4650", width=0.9)
    g.circle(8, 8, 2.2, "#ffffff", 'stroke="#3c4650" stroke-width="0.9"')


def tab_saving(g):
    floppy(g, 0, 0, 16)


def tab_graphics(g):
    g.rect(1.5, 2.5, 13, 11, _lin(g, P["sky"], P["sky_low"]), extra=OUT)
    g.circle(11, 5.5, 1.6, P["yellow"])
    g.path("M2 13 L6 7.5 L9 11 L11 9 L14 13 Z", fill=P["grass_dark"])


# ---------------------------------------------------------------- main window pictures
def status_info(g):
    disc(g, 16, "#6f9fd8", "#2f5d9a", "#1c3a63")
    g.circle(8, 4.6, 1.2, "#ffffff")
    g.rect(7, 6.8, 2, 5.8, "#ffffff", rx=0.5)


def sound(on):
    def draw(g):
        g.path("M1.5 6 L4.5 6 L8.5 2.5 L8.5 13.5 L4.5 10 L1.5 10 Z", fill=_lin(g, "#fffaf0", "#c9b48f"),
               stroke=INK, width=1)
        if on:
            g.path("M10.5 5.5 Q12 8 10.5 10.5", stroke=P["green"], width=1.3)
            g.path("M12.5 3.5 Q15 8 12.5 12.5", stroke=P["green"], width=1.3)
        else:
            g.line(10.5, 5.5, 14.5, 10.5, P["red"], 1.6)
            g.line(14.5, 5.5, 10.5, 10.5, P["red"], 1.6)
    return draw


I = "Data/Images/"
LOGS = (log_income, log_total, log_good_news, log_star_lost, log_guests_out, log_guests_in, log_construction,
        log_food, log_savegame, log_mishap)
STAFF = (staff_cooks, staff_cleaning, staff_reception, staff_security, staff_bombs)
PICTURES = (
    [(f"{I}logs/{n}.gif", 16, 16, "gif", draw) for n, draw in enumerate(LOGS, 1)]
    + [(f"{I}personal/{n}.gif", 16, 16, "gif", draw) for n, draw in enumerate(STAFF, 1)]
    + [(f"{I}MsgBox/{name}.png", 32, 32, "png", draw) for name, draw in (
        ("critical", box_critical), ("question", box_question), ("exclamation", box_exclamation),
        ("information", box_information))]
    + [(f"{I}Food/{name}.png", 32, 32, "png", draw) for name, draw in (
        ("drinks", food_drinks), ("meals", food_meals), ("bakery", food_bakery), ("fruit", food_fruit))]
    + [(f"{I}Minimap/{name}.png", 16, 16, "png", draw) for name, draw in (
        ("lounge", mini_lounge), ("casino", mini_casino), ("kiosk", mini_kiosk), ("pool", mini_pool),
        ("cinema", mini_cinema), ("sports_hall", mini_sports_hall))]
    + [(f"{I}Music/module.png", 16, 16, "png", music_module), (f"{I}Music/stream.png", 16, 16, "png", music_stream)]
    + [(f"{I}Music/{kind}.png", 24, 24, "png", music_button(kind)) for kind in ("pause", "play", "previous", "next")]
    + [(f"{I}Savegame/{state}.png", 32, 32, "png", savegame(state)) for state in ("valid", "invalid", "older")]
    + [(f"{I}Savegame/save.png", 48, 48, "png", savegame_dialog(True)),
       (f"{I}Savegame/load.png", 48, 48, "png", savegame_dialog(False))]
    + [(f"{I}Options/{name}.png", 16, 16, "png", draw) for name, draw in (
        ("general", tab_general), ("saving", tab_saving), ("graphics", tab_graphics))]
    + [(f"{I}Misc/star_lit.png", 24, 24, "png", lambda g: star_icon(g, True)),
       (f"{I}Misc/star_unlit.png", 24, 24, "png", lambda g: star_icon(g, False)),
       (f"{I}Misc/status_info.png", 16, 16, "png", status_info),
       (f"{I}Misc/sound_on.png", 16, 16, "png", sound(True)),
       (f"{I}Misc/sound_off.png", 16, 16, "png", sound(False))]
)
