"""The program icon: a friendly little hotel with a golden star on its roof, shown by the desktop's menus,
the window title and the launchers, at 16, 32, 48 and 256 pixels (Data/Images/Icon/velmora-N.png).

The 16-pixel icon is drawn on its own pixel grid, because scaled-down detail only blurs there: a red roof,
a warm wall with four lit windows and a door, the star. The larger sizes share one drawing on a 64-unit
grid; 256 pixels add window frames, a "HOTEL" sign, a lawn and two bushes.
"""
from art_palette import P
from ui_icons import _lin
from ui_infobar import star_points

INK = P["ink"]
GRID = 64  # the design grid of the larger icons
SIZES = (16, 32, 48, 256)


def _star(g, cx, cy, r, outline):
    g.circle(cx, cy + r * 0.05, r * 1.15, g.rad([(0, P["glow"], 0.6), (1, P["glow"], 0)]))
    g.path(star_points(cx, cy, r, 0.47), fill=g.lin([(0, "#ffe58a"), (0.5, P["gold"]), (1, P["gold_dark"])]),
           stroke="#8a6214", width=outline)


def icon_small(g):
    """16 x 16 on whole pixels: lines on half-pixel coordinates stay crisp."""
    g.rect(2.5, 7.5, 11, 7.5, _lin(g, P["wall"], P["wall_dark"]), extra=f'stroke="{INK}" stroke-width="1"')
    g.path("M0.5 8.5 L3 5.5 L13 5.5 L15.5 8.5 Z", fill=_lin(g, "#c9444c", P["lux_blanket_dark"]), stroke=INK,
           width=1)
    for x, y in ((4, 9), (10, 9), (4, 12), (10, 12)):
        g.rect(x, y, 2, 2, P["lamp_on"])
    g.rect(7, 10, 2, 5, P["wood_dark"])
    g.path(star_points(8, 4.6, 4.4, 0.5), fill=_lin(g, "#ffe25a", P["gold"]), stroke="#7a5812", width=0.9)


def icon(size):
    """32 pixels and up: the drawing on the 64-unit grid, scaled; outlines one pixel wide (three at 256)."""
    scale = size / GRID
    outline = max(1.0, size / 85) / scale
    detailed = size >= 128

    def draw(g):
        def shapes():
            ink = f'stroke="{INK}" stroke-width="{outline:.3f}"'
            if detailed:
                g.ellipse(32, 59.5, 30, 4, P["grass"], f'stroke="{P["grass_dark"]}" stroke-width="{outline:.3f}"')
            else:
                g.ellipse(32, 60, 28, 3, INK, 'opacity="0.25"')
            # the house and its roof
            g.rect(9, 25, 46, 34, _lin(g, P["wall"], P["wall_dark"]), rx=1.5, extra=ink)
            g.path("M3 28 L12 15 L52 15 L61 28 Z", fill=_lin(g, "#c9444c", P["lux_blanket_dark"]), stroke=INK,
                   width=outline)
            g.rect(6, 26, 52, 3, P["lux_blanket_dark"], extra='opacity="0.35"')
            # windows: two rows, the lower one either side of the door
            for x, y in ((14, 32), (28, 32), (42, 32), (14, 44), (42, 44)):
                lit = (x, y) != (28, 32)
                g.rect(x, y, 8, 8, _lin(g, "#fff3b8", P["lamp_on"]) if lit else _lin(g, P["glass"], P["sky"]),
                       rx=1, extra=ink)
                if detailed:
                    g.line(x + 4, y, x + 4, y + 8, INK, outline * 0.6)
                    g.line(x, y + 4, x + 8, y + 4, INK, outline * 0.6)
            # the door under a striped awning
            g.rect(27, 46, 10, 13, _lin(g, P["wood_light"], P["wood_dark"]), rx=1, extra=ink)
            g.circle(34.5, 53, 0.9, P["gold"])
            g.path("M25 46 L26.5 42 L37.5 42 L39 46 Z", fill=P["red"], stroke=INK, width=outline)
            if detailed:
                g.rect(20, 22, 24, 4.4, P["lux_blanket_dark"], rx=1, extra=f'stroke="{P["gold"]}" stroke-width="0.4"')
                g.text(32, 25.7, "HOTEL", 4, P["gold"])
                for cx in (5.5, 58.5):
                    g.circle(cx, 55, 4.5, _lin(g, P["leaf"], P["leaf_dark"]),
                             f'stroke="{P["grass_dark"]}" stroke-width="{outline:.3f}"')
            _star(g, 32, 12.5, 11.5, outline)

        g.group(f"scale({scale})", shapes)

    return draw


PICTURES = [("Data/Images/Icon/velmora-16.png", 16, 16, "png", icon_small)] + [
    (f"Data/Images/Icon/velmora-{n}.png", n, n, "png", icon(n)) for n in SIZES if n != 16]
