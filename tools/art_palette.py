"""The shared drawing kit of the game's pictures: one palette and a small SVG builder.

Every picture generator (rooms, landscapes, interface pictures) draws with these colours and helpers,
so the whole game keeps one style: soft vector shapes with gentle gradients, warm hotel colours,
daylight.
"""

# ---------------------------------------------------------------- palette
P = {
    "slab": "#8d8379", "slab_dark": "#6b625a",
    "wall": "#f3e6cf", "wall_dark": "#e2cfae", "wall_cool": "#e4ddd0",
    "floor": "#b07a4a", "floor_dark": "#8a5a33",
    "wood": "#9a6236", "wood_light": "#c48a55", "wood_dark": "#6e4223",
    "linen": "#fbf8f1", "linen_shade": "#ddd6c8",
    "blanket": "#4f7fb5", "blanket_dark": "#3b6394",
    "lux_wall": "#f2dfc4", "lux_stripe": "#e6ccaa", "gold": "#d9a93a", "gold_dark": "#a97c1f",
    "lux_blanket": "#a4343a", "lux_blanket_dark": "#7e2429", "carpet": "#8e2f36",
    "suite_wall": "#e9dcef", "suite_stripe": "#dccbe6", "suite_blanket": "#5b3f86",
    "sky": "#9fd3f5", "sky_low": "#d6eefb", "glass": "#bfe3f7",
    "skin": "#f1c8a0", "skin_dark": "#d9a37a", "hair": "#5a3b26", "hair2": "#c9963f",
    "lamp_on": "#ffd76a", "lamp_off": "#d9cfbd", "glow": "#ffd27a",
    "steel": "#a9b3bd", "steel_dark": "#7b8691", "steel_light": "#d5dce3",
    "concrete": "#b9b4ab", "concrete_dark": "#9a958c",
    "earth": "#8a5d3b", "earth_dark": "#6b452b", "earth_deep": "#5a3d2c", "earth_deeper": "#45301f",
    "stone": "#a39a8e", "stone_dark": "#7f776d",
    "grass": "#6fb04a", "grass_dark": "#4d8a32", "leaf": "#5ea43f", "leaf_dark": "#3f7d2b",
    "water": "#4fb8e0", "water_light": "#a6e2f5", "tile": "#e8f4f8",
    "red": "#d2473f", "green": "#3f9a5b", "felt": "#2f7d4f", "felt_dark": "#22603b",
    "ink": "#3a2f28", "white": "#ffffff", "black": "#000000",
    "cold": "#dcefff", "cold_dark": "#aac9e3",
    "orange": "#f08a2c", "yellow": "#f6c945", "purple": "#6d4a9a", "cloud": "#ffffff",
}


class Svg:
    """One picture: collects shapes and gradient definitions."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.items = [], []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.items.append(text)

    def rect(self, x, y, w, h, fill, rx=0, extra=""):
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>')

    def circle(self, cx, cy, r, fill, extra=""):
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, extra=""):
        self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {extra}/>')

    def path(self, d, fill="none", stroke=None, width=1, extra=""):
        st = f'stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
        self.add(f'<path d="{d}" fill="{fill}" {st} {extra}/>')

    def line(self, x1, y1, x2, y2, stroke, width=1, extra=""):
        self.add(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{width}" '
                 f'stroke-linecap="round" {extra}/>')

    def text(self, x, y, s, size, fill, weight="bold", anchor="middle", extra=""):
        self.add(f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
                 f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')

    def group(self, transform, fn):
        self.add(f'<g transform="{transform}">')
        fn()
        self.add("</g>")

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.items) + "\n</svg>\n")


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out
