"""Pictures of the shaped windows and the new-hotel dialog: the manager in three moods, the manager
window's background (700 x 200), the television (290 x 180) and the three hotel chains.

The two shaped windows take their outline from the alpha channel of their background picture
(tools/region_file.py writes Data/region1.gdi and Data/tv.gdi from it), so everything outside the
drawn shape stays fully transparent.
"""
import math

from art_palette import P
from ui_icons import _lin
from ui_infobar import star_points

INK = P["ink"]
FACE = 160  # the manager's portrait; the window centres it vertically with equal left and top margins


# ---------------------------------------------------------------- the manager
def manager(mood):
    """mood: "neutral", "happy" or "sad"."""
    def draw(g):
        c = FACE / 2
        g.add(f'<clipPath id="portrait"><circle cx="{c}" cy="{c}" r="{c - 1}"/></clipPath>')
        g.circle(c, c, c - 1, g.rad([(0, "#fff6df"), (1, "#f0d7a8")], 0.5, 0.35, 0.7))
        g.add('<g clip-path="url(#portrait)">')
        # suit, shirt and bow tie
        g.path("M18 160 Q22 120 58 112 L102 112 Q138 120 142 160 Z", fill=_lin(g, "#34466b", "#1f2b45"))
        g.path("M64 112 L80 138 L96 112 Z", fill="#ffffff")
        g.path("M80 128 L70 122 L70 134 Z M80 128 L90 122 L90 134 Z", fill=P["lux_blanket"], stroke="#5e1419", width=1)
        g.circle(80, 128, 3, "#c9444c")
        g.path("M64 112 L74 146 L58 118 Z M96 112 L86 146 L102 118 Z", fill="#2a3958")
        g.rect(104, 126, 12, 3, P["gold"], rx=1)  # name badge
        g.rect(72, 98, 16, 16, P["skin_dark"])  # neck
        g.add("</g>")
        # head
        g.ellipse(44, 72, 6, 9, P["skin_dark"])
        g.ellipse(116, 72, 6, 9, P["skin_dark"])
        g.ellipse(80, 68, 35, 41, g.rad([(0, "#f7d3ae"), (1, P["skin"])], 0.45, 0.4, 0.7),
                  f'stroke="{P["skin_dark"]}" stroke-width="1"')
        g.path("M45 62 Q42 26 80 25 Q118 26 115 62 Q112 44 100 40 Q84 48 58 42 Q48 48 45 62 Z",
               fill=_lin(g, "#6b4a30", P["hair"]))
        g.path("M58 42 Q72 36 92 38", stroke="#8a6645", width=2, extra='opacity="0.6"')
        brows = {"neutral": ((60, 53, 72, 52), (88, 52, 100, 53)),
                 "happy": ((59, 51, 72, 48), (88, 48, 101, 51)),
                 "sad": ((60, 53, 72, 47), (88, 47, 100, 53))}[mood]
        for x1, y1, x2, y2 in brows:
            g.line(x1, y1, x2, y2, P["hair"], 3)
        for ex in (66, 94):
            if mood == "happy":
                g.path(f"M{ex - 6} 66 Q{ex} 59 {ex + 6} 66", stroke=INK, width=2.6)
            else:
                g.ellipse(ex, 64, 5, 5.5, "#ffffff", f'stroke="{INK}" stroke-width="0.8"')
                g.circle(ex + 0.5, 65 if mood == "sad" else 64, 3.3, "#3b5f86")
                g.circle(ex + 1.3, 63, 0.9, "#ffffff")
        g.path("M80 66 Q76 78 79 81 Q82 82 84 80", stroke=P["skin_dark"], width=2)
        g.ellipse(62, 82, 6, 3.5, "#f09a8a", 'opacity="0.35"')
        g.ellipse(98, 82, 6, 3.5, "#f09a8a", 'opacity="0.35"')
        g.path("M68 88 Q80 83 92 88 Q86 90 80 88.5 Q74 90 68 88 Z", fill=P["hair"])  # moustache
        if mood == "happy":
            g.path("M67 93 Q80 108 93 93 Q80 97 67 93 Z", fill="#8e2f36", stroke=INK, width=1.4)
            g.path("M71 95 Q80 98 89 95 L88 97 Q80 99.5 72 97 Z", fill="#ffffff")
        elif mood == "sad":
            g.path("M69 100 Q80 92 91 100", stroke=INK, width=2.4)
            g.path("M111 52 Q114 58 111 61 Q108 58 111 52 Z", fill="#8fd0f0", stroke="#4f8fb0", width=0.8)
        else:
            g.path("M70 95 Q80 100 90 95", stroke=INK, width=2.4)
        g.circle(c, c, c - 1.5, "none", f'stroke="{P["gold"]}" stroke-width="3"')
    return draw


# The round portrait frame (centre 100, 100, radius 99) joined to a speech panel from y 18 to 182.
MANAGER_OUTLINE = ("M155.5 18 L666 18 Q696 18 696 48 L696 152 Q696 182 666 182 L155.5 182 "
                   "A99 99 0 1 1 155.5 18 Z")


def manager_window(g):
    """Background of the manager window: the portrait frame on the left, the text panel beside it."""
    g.path(MANAGER_OUTLINE, fill=_lin(g, "#fffaf0", "#f1e2c6"), stroke=P["lux_blanket"], width=4)
    g.path("M166 21.5 L666 21.5 Q692.5 21.5 692.5 48 L692.5 152 Q692.5 178.5 666 178.5 L166 178.5",
           stroke=P["gold"], width=1, extra='opacity="0.8"')
    # The text stands from the portrait's top (20) down to the row of buttons (155 to 177).
    g.rect(192, 23, 494, 154, "#ffffff", rx=12, extra='opacity="0.5"')
    g.circle(100, 100, 92, g.rad([(0, "#fff6df"), (1, "#e9cf9f")], 0.5, 0.4, 0.7),
             f'stroke="{P["gold"]}" stroke-width="3"')
    g.circle(100, 100, 96.5, "none", 'stroke="#ffffff" stroke-width="1.2" opacity="0.6"')


# ---------------------------------------------------------------- television
def television(g):
    wood = g.lin([(0, "#b9804d"), (0.5, P["wood"]), (1, "#6e4223")])
    # antenna
    for x2 in (112, 190):
        g.line(150, 22, x2, 3, "#4c5660", 2.2)
        g.circle(x2, 3, 2.6, P["steel_dark"])
    g.ellipse(150, 22, 14, 5, P["steel_dark"], 'stroke="#3c4650" stroke-width="1"')
    # feet and body
    for x in (36, 234):
        g.path(f"M{x} 164 L{x + 20} 164 L{x + 16} 178 L{x + 4} 178 Z", fill=P["wood_dark"])
    g.rect(3, 22, 284, 146, wood, rx=18, extra='stroke="#4a2a14" stroke-width="2"')
    g.rect(9, 27, 272, 4, "#ffffff", rx=2, extra='opacity="0.2"')
    # screen bezel; the window shows its picture at 17, 33 (150 x 100)
    g.rect(10, 26, 164, 114, _lin(g, "#3a3f47", "#1c1f24"), rx=12)
    g.rect(15, 31, 154, 104, "#000000", rx=6)
    g.rect(17, 33, 150, 100, g.rad([(0, "#59636e"), (1, "#262b31")], 0.5, 0.45, 0.7), rx=4)
    g.path("M24 40 Q60 34 100 38", stroke="#ffffff", width=2, extra='opacity="0.25"')
    # power button where the window puts its switch (19, 140; 49 x 17)
    g.rect(19.5, 141.5, 48, 15, _lin(g, "#f7efe0", "#cdbfa6"), rx=5, extra='stroke="#4a2a14" stroke-width="1"')
    g.circle(29, 149, 3.6, "none", f'stroke="{P["red"]}" stroke-width="1.5"')
    g.line(29, 144.5, 29, 149, P["red"], 1.5)
    g.text(49, 152.5, "AUS", 9, INK)
    g.circle(74, 149, 2, "#ff4d3d")
    # control panel: channel dial, volume knob, speaker
    g.rect(184, 30, 92, 126, "#000000", rx=10, extra='opacity="0.12"')
    for cy, r in ((56, 16), (98, 11)):
        g.circle(230, cy, r, _lin(g, "#f3e6cf", "#b9a584"), 'stroke="#4a2a14" stroke-width="1.5"')
        g.line(230, cy, 230 + r * 0.6, cy - r * 0.6, INK, 2)
    for k in range(8):
        g.circle(230 + 21 * math.cos(k * 0.785), 56 + 21 * math.sin(k * 0.785), 1,
                 "#f3e6cf")
    for y in range(120, 150, 5):
        g.rect(192, y, 76, 2.5, "#3a2414", rx=1.2)


# ---------------------------------------------------------------- hotel chains (new-hotel dialog)
def _sky(g):
    g.rect(0, 0, g.width, g.height, _lin(g, P["sky"], P["sky_low"]), rx=8)


def chain_bella_vista(g):
    """Bella Vista: a Mediterranean villa above the sea."""
    w, h = g.width, g.height
    _sky(g)
    g.circle(22, 20, 9, "#fff2a8")
    g.rect(0, 62, w, h - 62, _lin(g, P["water"], "#2b7fb0"), rx=0)
    g.path(f"M0 {h - 8} Q{w / 2} {h - 20} {w} {h - 8} L{w} {h - 8} Q{w} {h} {w - 8} {h} L8 {h} Q0 {h} 0 {h - 8} Z",
           fill=P["grass"])
    g.rect(36, 30, 58, 42, _lin(g, "#fff4e0", "#efd8b8"), extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
    g.path("M30 31 L65 14 L100 31 Z", fill=_lin(g, "#e07a4f", "#b4502f"), stroke="#6e2f14", width=1)
    for x in (42, 58, 74):
        g.path(f"M{x} 60 L{x} 47 Q{x + 5} 41 {x + 10} 47 L{x + 10} 60 Z", fill=P["glass"],
               extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
    g.rect(36, 60, 58, 4, "#ffffff")
    g.path("M98 72 Q102 50 104 40 M104 40 Q96 36 92 40 M104 40 Q112 36 116 41 M104 40 Q100 32 96 32",
           stroke=P["leaf_dark"], width=2)


def chain_paradiso(g):
    """Paradiso: a garden resort with a pool and palms."""
    w, h = g.width, g.height
    _sky(g)
    g.rect(0, 58, w, h - 58, P["grass"], rx=0)
    g.path(f"M0 {h - 8} L0 70 L{w} 70 L{w} {h - 8} Q{w} {h} {w - 8} {h} L8 {h} Q0 {h} 0 {h - 8} Z",
           fill=P["grass_dark"])
    g.rect(20, 34, 80, 32, _lin(g, "#fbf1ff", P["suite_stripe"]), extra=f'stroke="{P["purple"]}" stroke-width="1"')
    g.path("M14 35 L60 20 L106 35 Z", fill=P["purple"])
    for x in range(26, 96, 12):
        g.rect(x, 42, 7, 8, P["glass"], extra=f'stroke="{P["purple"]}" stroke-width="0.6"')
    g.ellipse(60, 76, 30, 6, _lin(g, P["water_light"], P["water"]), 'stroke="#ffffff" stroke-width="1.5"')
    for x in (10, 110):
        g.path(f"M{x} 76 Q{x + 2} 50 {x} 30", stroke=P["wood"], width=3)
        for dx, dy in ((-12, 6), (12, 6), (-8, -4), (8, -4)):
            g.path(f"M{x} 30 Q{x + dx / 2} {30 + dy - 6} {x + dx} {30 + dy}", stroke=P["leaf"], width=3)


def chain_superbe(g):
    """Superbe: a grand city hotel with a star on its roof."""
    w, h = g.width, g.height
    _sky(g)
    g.rect(0, h - 14, w, 14, "#9a958c", rx=0)
    g.path(f"M0 {h - 14} L{w} {h - 14} L{w} {h - 8} Q{w} {h} {w - 8} {h} L8 {h} Q0 {h} 0 {h - 8} Z", fill="#9a958c")
    g.rect(30, 18, 60, h - 32, _lin(g, P["lux_wall"], "#d9c09a"), extra=f'stroke="{P["gold_dark"]}" stroke-width="1"')
    for r in range(6):
        for c in range(5):
            g.rect(36 + c * 11, 24 + r * 9, 6, 6, P["lamp_on"] if (r + c) % 3 == 0 else P["glass"])
    g.rect(48, h - 24, 24, 10, P["lux_blanket"])
    g.rect(26, 14, 68, 5, P["gold"])
    g.path(star_points(60, 8, 7, 0.47), fill=P["gold"], stroke=P["gold_dark"], width=1)
    for x in (12, 100):
        g.rect(x, 40, 12, h - 54, "#c5bdb0")


I = "Data/Images/"
PICTURES = [
    (I + "ManagerNeutral.png", FACE, FACE, "png", manager("neutral")),
    (I + "ManagerHappy.png", FACE, FACE, "png", manager("happy")),
    (I + "ManagerSad.png", FACE, FACE, "png", manager("sad")),
    (I + "manager.png", 700, 200, "png", manager_window),
    (I + "tv.png", 290, 180, "png", television),
    (I + "Misc/chain1.png", 120, 90, "png", chain_bella_vista),
    (I + "Misc/chain2.png", 120, 90, "png", chain_paradiso),
    (I + "Misc/chain3.png", 120, 90, "png", chain_superbe),
]
