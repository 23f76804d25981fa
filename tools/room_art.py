#!/usr/bin/python3
"""Writes the SVG sources of the room pictures named in Data/Images/graphics.ini.

Usage: room_art.py GRAPHICS_INI OUTPUT_FOLDER

Every name of graphics.ini ("name,width,height" per line) gets OUTPUT_FOLDER/name.svg of that
size; the build renders them to PNG. All pictures share one palette and a few helpers so the
style stays the same: soft vector shapes with gentle gradients, warm hotel colours, daylight.
Room pictures are opaque; decorations, clouds, the lock and the sign keep a transparent
background (alpha channel, no colour key).
"""
import math
import os
import sys

from art_palette import P, Svg


# ---------------------------------------------------------------- shared helpers
def shell(g, wall, wall2=None, floor=None, x0=0, w=None, h=None, slab=True):
    """Room shell: ceiling slab, back wall with a soft top-to-bottom shade, floor, side pillars."""
    w = w if w is not None else g.width
    h = h if h is not None else g.height
    g.rect(x0, 0, w, h, g.lin([(0, wall), (1, wall2 or P["wall_dark"])]))
    if floor:
        g.rect(x0, h - 5, w, 5, g.lin([(0, floor), (1, P["floor_dark"])]))
        g.rect(x0, h - 5, w, 1, "#ffffff", extra='opacity="0.25"')
    if slab:
        g.rect(x0, 0, w, 3, g.lin([(0, P["slab"]), (1, P["slab_dark"])]))
        g.rect(x0, 3, w, 2, "#000000", extra='opacity="0.08"')
    g.rect(x0, 0, 2, h, P["slab_dark"], extra='opacity="0.85"')
    g.rect(x0 + w - 2, 0, 2, h, P["slab_dark"], extra='opacity="0.85"')


def window(g, x, y, w, h, curtain="#c9574b", dusk=False):
    g.rect(x - 1, y - 1, w + 2, h + 2, P["wood_dark"], rx=1)
    sky = g.lin([(0, P["sky"]), (1, P["sky_low"])])
    g.rect(x, y, w, h, sky)
    g.ellipse(x + w * 0.3, y + h * 0.75, w * 0.35, h * 0.18, "#ffffff", 'opacity="0.8"')
    g.line(x + w / 2, y, x + w / 2, y + h, P["wood_dark"], 0.8)
    g.path(f"M{x+1} {y+1} L{x+4} {y+1} L{x+2} {y+h} L{x} {y+h} Z", fill=curtain)
    g.path(f"M{x+w-1} {y+1} L{x+w-4} {y+1} L{x+w-2} {y+h} L{x+w} {y+h} Z", fill=curtain)
    g.rect(x - 2, y + h, w + 4, 1.5, P["wood_light"])


def lamp(g, x, y, on, stand_h=8):
    """Bedside lamp standing on (x, y) = base centre."""
    g.line(x, y, x, y - stand_h, P["ink"], 0.8)
    shade = P["lamp_on"] if on else P["lamp_off"]
    g.path(f"M{x-3} {y-stand_h} L{x+3} {y-stand_h} L{x+2} {y-stand_h-4} L{x-2} {y-stand_h-4} Z", fill=shade)
    if on:
        g.circle(x, y - stand_h - 1, 6, g.rad([(0, P["glow"], 0.8), (1, P["glow"], 0)]))


def nightstand(g, x, y, w=7, h=6):
    g.rect(x, y - h, w, h, P["wood"], rx=0.8)
    g.rect(x + 1, y - h + 2, w - 2, 1, P["wood_dark"])


def glow(g, cx, cy, r, strength=0.45):
    g.ellipse(cx, cy, r, r * 0.6, g.rad([(0, P["glow"], strength), (1, P["glow"], 0)]))


def person_head(g, cx, cy, hair=None, r=2.6):
    g.circle(cx, cy, r, P["skin"])
    g.path(f"M{cx-r} {cy-0.3} A{r} {r} 0 0 1 {cx+r} {cy-0.3} L{cx+r*0.7} {cy-r*0.35} L{cx-r*0.7} {cy-r*0.35} Z",
           fill=hair or P["hair"])


def person_standing(g, x, floor_y, shirt, hair=None, h=20):
    """A simple guest standing with feet at floor_y."""
    g.rect(x - 2.2, floor_y - h * 0.42, 1.8, h * 0.42, P["ink"])
    g.rect(x + 0.4, floor_y - h * 0.42, 1.8, h * 0.42, P["ink"])
    g.rect(x - 3.2, floor_y - h * 0.8, 6.4, h * 0.42, shirt, rx=2)
    person_head(g, x, floor_y - h * 0.8 - 2.8, hair, 2.8)


def bed(g, x, floor_y, width, pillows, blanket, blanket_dark, frame, occupied, guests_hair=(None, None), tall=False):
    """Bed seen from its foot end: headboard at the wall, pillows, blanket, frame."""
    head_h = 15 if tall else 11
    g.rect(x - 1, floor_y - head_h - 5, width + 2, head_h, frame, rx=2.5)
    if tall:
        for i in range(1, 4):
            g.circle(x + width * i / 4, floor_y - head_h - 1, 0.8, "#000000", 'opacity="0.25"')
    g.rect(x - 2, floor_y - 10, width + 4, 6, g.lin([(0, P["linen"]), (1, P["linen_shade"])]), rx=2)
    pw = (width - 4) / pillows - 2
    for i in range(pillows):
        px = x + 2 + i * (pw + 2) + 1
        g.rect(px, floor_y - 13, pw, 4.5, P["linen"], rx=2, extra=f'stroke="{P["linen_shade"]}" stroke-width="0.5"')
    top = floor_y - 11 if occupied else floor_y - 9.5
    g.path(f"M{x-2} {floor_y-4} L{x-2} {top+2} Q{x-2} {top} {x+2} {top} L{x+width-2} {top} "
           f"Q{x+width+2} {top} {x+width+2} {top+2} L{x+width+2} {floor_y-4} Z",
           fill=g.lin([(0, blanket), (1, blanket_dark)]))
    if occupied:  # the guests' heads rest on the pillows above the blanket
        for i in range(pillows):
            px = x + 2 + i * (pw + 2) + 1
            person_head(g, px + pw / 2, floor_y - 13.2, guests_hair[i % 2], 2.8)
        g.path(f"M{x-2} {top+2} Q{x-2} {top} {x+2} {top} L{x+width-2} {top} Q{x+width+2} {top} {x+width+2} {top+2} Z",
               fill=blanket)
        g.path(f"M{x+2} {top+1.5} Q{x+width/2} {top-1.5} {x+width-2} {top+1.5}", stroke="#ffffff", width=0.6,
               extra='opacity="0.35"')
    else:
        g.rect(x - 2, top, width + 4, 2, P["linen"], rx=1)
    g.rect(x - 3, floor_y - 4, width + 6, 2.5, frame, rx=1)
    g.rect(x - 2, floor_y - 2, 1.5, 2, P["wood_dark"])
    g.rect(x + width + 0.5, floor_y - 2, 1.5, 2, P["wood_dark"])


def suitcase(g, x, floor_y, colour):
    g.rect(x, floor_y - 7, 9, 7, colour, rx=1.2)
    g.rect(x + 3, floor_y - 8.5, 3, 1.5, "none", extra=f'stroke="{P["ink"]}" stroke-width="0.7"')
    g.line(x + 1, floor_y - 4, x + 8, floor_y - 4, "#000000", 0.5, 'opacity="0.3"')


def picture_frame(g, x, y, w, h, gold=False):
    g.rect(x, y, w, h, P["gold"] if gold else P["wood"], rx=0.5)
    g.rect(x + 1, y + 1, w - 2, h - 2, g.lin([(0, "#9fd0e8"), (0.6, "#cfe7b0"), (1, "#7fb35a")]))
    g.path(f"M{x+1} {y+h-2} L{x+w*0.4} {y+h*0.45} L{x+w*0.7} {y+h-2} Z", fill="#6a8f4e", extra='opacity="0.8"')


def plant(g, x, floor_y, h=12):
    g.path(f"M{x-3} {floor_y} L{x-2.3} {floor_y-5} L{x+2.3} {floor_y-5} L{x+3} {floor_y} Z", fill="#c06a3d")
    for a, l in ((-40, h), (-10, h + 2), (20, h), (50, h - 3), (-70, h - 4)):
        r = math.radians(a)
        ex, ey = x + math.sin(r) * l * 0.5, floor_y - 5 - math.cos(r) * l
        g.path(f"M{x} {floor_y-5} Q{x+math.sin(r)*l*0.1-2} {floor_y-5-l*0.6} {ex} {ey} Q{x+2} {floor_y-5-l*0.4} {x} {floor_y-5} Z",
               fill=P["leaf"] if a % 20 else P["leaf_dark"])


def star(g, cx, cy, r, fill):
    points = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    g.path("M" + " L".join(points) + " Z", fill=fill)


# ---------------------------------------------------------------- ground
def ground(g, deep, variant):
    top, bottom = (P["earth_deep"], P["earth_deeper"]) if deep else (P["earth"], P["earth_dark"])
    g.rect(0, 0, 120, 40, g.lin([(0, top), (1, bottom)]))
    if not deep:
        g.rect(0, 0, 120, 4, g.lin([(0, "#5b3d25"), (1, P["earth"])]))
        g.rect(0, 0, 120, 1.2, P["grass_dark"])
    # soft strata
    for y, o in ((14, 0.10), (27, 0.08)) if deep else ((18, 0.08), (31, 0.07)):
        g.path(f"M0 {y} Q30 {y-2} 60 {y} T120 {y} L120 {y+3} Q90 {y+5} 60 {y+3} T0 {y+3} Z", fill="#000000",
               extra=f'opacity="{o}"')
    rng = _Rng(7 + variant * 13 + (100 if deep else 0))
    stones = 7 if deep else 5
    for _ in range(stones):
        x, y = rng.uniform(8, 112), rng.uniform(7, 35)
        rx, ry = rng.uniform(2, 5), rng.uniform(1.5, 3)
        g.ellipse(x, y, rx, ry, P["stone_dark"] if deep else P["stone"])
        g.ellipse(x - rx * 0.25, y - ry * 0.3, rx * 0.5, ry * 0.35, "#ffffff", 'opacity="0.25"')
    for _ in range(14):
        g.circle(rng.uniform(3, 117), rng.uniform(5, 38), rng.uniform(0.5, 1.1), "#000000", 'opacity="0.18"')
    if not deep:
        x = 25 + variant * 50
        g.path(f"M{x} 3 Q{x+3} 10 {x-2} 16 Q{x-5} 21 {x-1} 26", stroke="#4a3120", width=1.1)
        g.path(f"M{x+1} 8 Q{x+7} 12 {x+9} 17", stroke="#4a3120", width=0.7)
    else:
        x = 40 + variant * 35
        g.path(f"M{x} 18 l6 -3 l7 2 l4 5 l-6 4 l-9 -1 Z", fill=P["stone_dark"])
        g.path(f"M{x+2} 18 l4 -2 l5 1", stroke="#ffffff", width=0.6, extra='opacity="0.3"')


class _Rng:
    """Tiny deterministic generator so the pictures are the same on every build."""

    def __init__(self, seed):
        self.s = seed * 2654435761 % 2**32 or 1

    def uniform(self, a, b):
        self.s = (1103515245 * self.s + 12345) % 2**31
        return a + (b - a) * self.s / 2**31


# ---------------------------------------------------------------- rooms
def fixed_cell(g):
    """The stairwell every hotel has: concrete core with a staircase."""
    shell(g, "#e8e2d6", "#d3cabb", P["concrete_dark"])
    g.path("M10 35 L10 31 L22 31 L22 27 L34 27 L34 23 L46 23 L46 19 L58 19 L58 15 L70 15 L70 11 L82 11 L82 7 L94 7 L94 35 Z",
           fill=g.lin([(0, P["concrete"]), (1, P["concrete_dark"])]))
    g.path("M10 29 L22 25 M22 25 L70 9 L96 5", stroke=P["steel_dark"], width=1)
    for x in range(14, 96, 12):
        g.line(x, 35 - (x - 10) / 3, x, 29 - (x - 10) / 3, P["steel_dark"], 0.6)
    g.rect(100, 10, 12, 25, P["green"], rx=1)
    g.rect(102, 13, 8, 6, "#ffffff")
    g.path("M104 18 l2 -3 l2 3 M106 15 l0 -1", stroke=P["green"], width=0.8)
    g.circle(109, 24, 0.8, P["gold"])


def entrance(g):
    shell(g, "#f6ead4", P["wall_dark"], "#c9b79a")
    # checked marble floor
    for i in range(0, 120, 8):
        g.rect(i, 35, 4, 5, "#ffffff", extra='opacity="0.18"')
    # glass revolving door
    g.rect(8, 13, 34, 22, P["gold_dark"], rx=1)
    g.rect(10, 15, 30, 20, g.lin([(0, P["glass"]), (1, "#e9f6fc")]))
    g.line(25, 15, 25, 35, P["gold_dark"], 1.2)
    g.path("M12 34 L25 27 L38 34", stroke=P["gold"], width=0.8, extra='opacity="0.7"')
    g.path("M5 13 L8 6 L42 6 L45 13 Z", fill=P["red"])
    g.text(25, 11.6, "HOTEL", 4.6, "#ffffff")
    # reception desk
    g.rect(68, 24, 36, 11, g.lin([(0, P["wood_light"]), (1, P["wood"])]), rx=1)
    g.rect(66, 22.5, 40, 2.5, P["wood_dark"], rx=1)
    g.rect(70, 27, 32, 1, P["gold"])
    person_standing(g, 94, 24, "#2f4f7a", P["hair"], 13)
    g.rect(66, 8, 24, 6, P["gold"], rx=1)
    g.text(78, 12.6, "Rezeption", 4, P["ink"])
    g.circle(98, 21.5, 1.4, P["gold"])
    plant(g, 56, 35, 10)
    g.circle(112, 12, 3.2, "#ffffff", f'stroke="{P["ink"]}" stroke-width="0.7"')
    g.line(112, 12, 112, 10, P["ink"], 0.6)
    g.line(112, 12, 113.4, 12.5, P["ink"], 0.6)


def kitchen(g):
    shell(g, "#eef3f2", "#d5e0de", "#9fb0ae")
    for x in range(4, 236, 8):  # tiles
        g.line(x, 5, x, 35, "#ffffff", 0.5, 'opacity="0.7"')
    g.line(2, 20, 238, 20, "#ffffff", 0.5, 'opacity="0.7"')
    # counters and stoves
    g.rect(6, 24, 90, 11, g.lin([(0, P["steel_light"]), (1, P["steel"])]))
    g.rect(5, 22.5, 92, 2, P["steel_dark"])
    for x in (10, 34, 58):
        g.rect(x, 27, 18, 7, P["steel_dark"], rx=0.8)
        g.circle(x + 4, 28.5, 0.8, P["red"])
    for x, c in ((14, P["steel_dark"]), (28, "#b8462e"), (48, P["steel_dark"]), (74, "#b8462e")):
        g.rect(x, 17, 9, 5.5, c, rx=1)
        g.rect(x - 1, 16.5, 11, 1.2, P["ink"])
        g.path(f"M{x+3} 15 q1 -2 0 -4 q-1 -2 0 -4", stroke="#ffffff", width=0.7, extra='opacity="0.8"')
    g.rect(6, 6, 90, 6, g.lin([(0, P["steel"]), (1, P["steel_dark"])]), rx=1)  # hood
    # cooks
    person_standing(g, 108, 35, "#ffffff", P["hair"], 20)
    g.rect(104.5, 9.5, 7, 3.5, "#ffffff", rx=1.5)
    person_standing(g, 160, 35, "#ffffff", P["hair2"], 19)
    g.rect(156.5, 10.5, 7, 3.5, "#ffffff", rx=1.5)
    # prep table, shelves, fridge
    g.rect(124, 25, 56, 3, P["wood_light"])
    g.rect(126, 28, 2, 7, P["steel_dark"])
    g.rect(176, 28, 2, 7, P["steel_dark"])
    for i, c in enumerate((P["red"], P["green"], P["orange"], P["yellow"])):
        g.circle(132 + i * 6, 23.5, 2, c)
    g.rect(124, 9, 50, 1.5, P["steel_dark"])
    for i in range(7):
        g.rect(127 + i * 7, 5.5, 4, 3.5, ("#e8d6b5", "#c85b3a", "#ffffff")[i % 3], rx=0.8)
    g.rect(196, 7, 32, 28, g.lin([(0, P["steel_light"]), (1, P["steel"])], 0, 0, 1, 0), rx=1.5)
    g.line(212, 8, 212, 34, P["steel_dark"], 0.8)
    g.rect(208, 16, 1.2, 8, P["steel_dark"])
    g.rect(215, 16, 1.2, 8, P["steel_dark"])


def kiosk(g):
    shell(g, "#fbefd9", P["wall_dark"], P["floor"])
    g.path("M8 6 L112 6 L108 12 L12 12 Z", fill=P["red"])
    for x in range(12, 108, 12):
        g.path(f"M{x} 6 L{x+6} 6 L{x+5.4} 12 L{x+0.6} 12 Z", fill="#ffffff")
    g.text(30, 18, "KIOSK", 5, P["red"])
    # shelves with goods
    for y in (20, 27):
        g.rect(10, y + 5, 40, 1.2, P["wood_dark"])
        for i in range(8):
            g.rect(11 + i * 5, y, 3.6, 5, (P["red"], P["blanket"], P["yellow"], P["green"])[i % 4], rx=0.5)
    # counter with newspapers
    g.rect(58, 24, 50, 11, g.lin([(0, P["wood_light"]), (1, P["wood"])]), rx=1)
    g.rect(56, 22.5, 54, 2, P["wood_dark"])
    for i in range(4):
        g.rect(60 + i * 6, 19, 5, 3.5, "#ffffff", extra=f'stroke="{P["ink"]}" stroke-width="0.3"')
        g.line(61, 20 + 0 * i, 64, 20, P["ink"], 0.3)
    person_standing(g, 95, 23, P["green"], P["hair2"], 11)
    g.rect(84, 17, 6, 5, "#e9f6fc", extra=f'stroke="{P["steel_dark"]}" stroke-width="0.5"')


def car(g, x, floor_y, colour):
    g.path(f"M{x} {floor_y-3} L{x} {floor_y-8} Q{x} {floor_y-10} {x+4} {floor_y-10} L{x+9} {floor_y-10} "
           f"L{x+13} {floor_y-15} L{x+27} {floor_y-15} L{x+32} {floor_y-10} L{x+38} {floor_y-9} "
           f"Q{x+41} {floor_y-8} {x+41} {floor_y-5} L{x+41} {floor_y-3} Z", fill=colour)
    g.path(f"M{x+11} {floor_y-10} L{x+14.5} {floor_y-14} L{x+19.5} {floor_y-14} L{x+19.5} {floor_y-10} Z", fill=P["glass"])
    g.path(f"M{x+21} {floor_y-10} L{x+21} {floor_y-14} L{x+26.5} {floor_y-14} L{x+30.5} {floor_y-10} Z", fill=P["glass"])
    for wx in (x + 9, x + 32):
        g.circle(wx, floor_y - 3, 3.6, P["ink"])
        g.circle(wx, floor_y - 3, 1.6, P["steel_light"])
    g.rect(x + 38, floor_y - 8, 2.5, 1.6, P["yellow"], rx=0.5)
    g.rect(x, floor_y - 8, 1.6, 1.6, P["red"])


def car_park(g):
    shell(g, "#cfcac0", "#b3ada2", "#7c786f")
    g.rect(2, 35, 116, 5, "#6f6c66")
    for x in (2, 58, 116):
        g.rect(x - 1, 35.3, 2.5, 1, P["yellow"])
    g.rect(54, 5, 8, 30, g.lin([(0, P["concrete"]), (1, P["concrete_dark"])], 0, 0, 1, 0))
    g.path("M54 30 L62 30 L62 34 L54 34 Z", fill=P["yellow"])
    for x in (54, 58):
        g.path(f"M{x} 30 l2 0 l-2 4 Z", fill=P["ink"])
    car(g, 8, 36, "#c8453b")
    car(g, 68, 36, "#3d6fb0")
    g.rect(6, 7, 14, 8, "#2f6fb5", rx=1.2)
    g.text(13, 13.5, "P", 6.5, "#ffffff")
    g.rect(30, 5, 60, 1.2, "#ffffff", extra='opacity="0.5"')
    g.rect(40, 5, 10, 2.2, "#fff6c9")
    g.rect(70, 5, 10, 2.2, "#fff6c9")


def casino(g, frame):
    shell(g, "#5e2a3c", "#3f1b28", "#7a2630")
    for x in range(6, 116, 10):  # wallpaper pattern
        g.path(f"M{x} 10 l2 3 l-2 3 l-2 -3 Z", fill=P["gold"], extra='opacity="0.35"')
    # marquee lights, alternating per frame
    for i, x in enumerate(range(6, 116, 6)):
        on = (i + frame) % 2 == 0
        g.circle(x, 6.5, 1.3, "#fff2a8" if on else "#8a6b3a")
        if on:
            g.circle(x, 6.5, 3, g.rad([(0, "#fff2a8", 0.7), (1, "#fff2a8", 0)]))
    # roulette / card table
    g.ellipse(40, 26, 22, 4, P["felt_dark"])
    g.ellipse(40, 25, 22, 3.6, P["felt"])
    g.rect(22, 27, 2, 8, P["wood_dark"])
    g.rect(56, 27, 2, 8, P["wood_dark"])
    g.ellipse(30, 24.5, 4.5, 1.6, P["wood_dark"])
    g.ellipse(30, 24.2, 3.3, 1.1, P["red"] if frame == 0 else P["ink"])
    for i, c in enumerate((P["red"], P["ink"], P["gold"], "#ffffff")):
        g.ellipse(44 + i * 3.2, 24.5 - (i % 2) * 0.6, 1.3, 0.6, c)
    person_standing(g, 40, 24, P["ink"], P["hair"], 12)
    g.rect(37, 15, 6, 1, "#ffffff")
    # slot machines
    for j, x in enumerate((78, 96)):
        g.rect(x, 13, 14, 22, g.lin([(0, P["gold"]), (1, P["gold_dark"])]), rx=2)
        g.rect(x + 2, 17, 10, 6, "#ffffff")
        sym = ("7", "$", "7") if (frame + j) % 2 == 0 else ("$", "7", "$")
        for k in range(3):
            g.text(x + 3.7 + k * 3.3, 22, sym[k], 3.8, P["red"])
        g.rect(x + 2, 26, 10, 2, P["ink"])
        g.line(x + 14, 18, x + 16, 14 if frame == 0 else 19, P["steel_dark"], 0.8)
        g.circle(x + 16, 14 if frame == 0 else 19, 1.2, P["red"])
        g.rect(x + 3, 13.5, 8, 2.5, "#ff5d8f" if (frame + j) % 2 == 0 else "#7a3550", rx=0.8)


def lounge(g):
    shell(g, "#f4e4cc", "#e3cba6", P["floor"])
    g.rect(2, 33, 116, 2.5, "#a45b45", extra='opacity="0.6"')
    window(g, 7, 9, 18, 15, "#6b8f5e")
    picture_frame(g, 78, 9, 16, 10)
    # sofa
    g.rect(40, 19, 36, 9, "#6b8f5e", rx=3)
    g.rect(37, 24, 42, 7, "#5b7d4f", rx=2.5)
    g.rect(36, 22, 6, 10, "#6b8f5e", rx=2.5)
    g.rect(74, 22, 6, 10, "#6b8f5e", rx=2.5)
    g.rect(47, 22, 8, 4.5, P["yellow"], rx=1.5)
    g.rect(38, 32, 2, 3, P["wood_dark"])
    g.rect(76, 32, 2, 3, P["wood_dark"])
    # armchair, coffee table, floor lamp, plant
    g.rect(96, 23, 14, 9, "#c07a3a", rx=3)
    g.rect(94, 21, 4, 12, "#a9652c", rx=2)
    g.ellipse(88, 30, 7, 1.6, P["wood"])
    g.rect(87, 30, 2, 5, P["wood_dark"])
    g.rect(86, 27, 3, 3, "#ffffff", rx=0.5)
    lamp(g, 31, 35, True, 20)
    glow(g, 31, 14, 16, 0.3)
    plant(g, 112, 35, 9)


def guest_room(g, kind, double, occupied):
    """Guest rooms: normal (plain, wood), luxury (striped wallpaper, gold, red), suite (purple, bigger)."""
    lux = kind == "lux"
    suite = kind == "suite"
    if suite:
        wall, wall2, floor = P["suite_wall"], "#d5c1df", "#7c5a3a"
    elif lux:
        wall, wall2, floor = P["lux_wall"], "#e0c59f", P["floor"]
    else:
        wall, wall2, floor = P["wall"], P["wall_dark"], P["floor"]
    if not occupied:  # unlit rooms look a little cooler
        wall2 = _mix(wall2, "#c9c6c0", 0.35)
    shell(g, wall, wall2, floor)
    if lux or suite:
        stripe = P["suite_stripe"] if suite else P["lux_stripe"]
        for x in range(6, 118, 7):
            g.rect(x, 6, 3, 29, stripe, extra='opacity="0.7"')
        g.rect(2, 5, 116, 1.6, P["gold"])
        g.rect(2, 33, 116, 2.2, P["carpet"] if lux else P["suite_blanket"])
    if suite:
        window(g, 8, 9, 18, 16, "#6d4a9a")
        # chandelier
        g.line(60, 5, 60, 9, P["gold_dark"], 0.6)
        g.path("M53 9 Q60 14 67 9", stroke=P["gold"], width=1.2)
        for dx in (-6, -2, 2, 6):
            g.circle(60 + dx, 10.5, 1.1, "#fff2a8" if occupied else "#e7dcc0")
        if occupied:
            glow(g, 60, 12, 22, 0.4)
        # sofa zone
        g.rect(30, 22, 22, 7, "#8f6bb8", rx=2.5)
        g.rect(28, 26, 26, 6, "#7a58a2", rx=2)
        g.rect(31, 32, 1.5, 3, P["wood_dark"])
        g.rect(50, 32, 1.5, 3, P["wood_dark"])
        picture_frame(g, 35, 10, 12, 8, True)
        bed(g, 74, 35, 30, 2, P["suite_blanket"], "#45306b", P["gold_dark"], occupied,
            (P["hair"], P["hair2"]), tall=True)
        nightstand(g, 108, 35)
        lamp(g, 111.5, 29, occupied, 4)
        if occupied:
            g.rect(55, 29, 6, 6, P["steel_light"], rx=1)  # champagne cooler
            g.line(58, 29, 59.5, 24, P["green"], 1.6)
            person_standing(g, 66, 35, P["ink"], P["hair"], 19)
        room_light(g, occupied)
        return
    if double:
        bx, bw = (44, 36) if lux else (46, 34)
    else:
        bx, bw = (52, 18) if lux else (54, 17)
    win_x = 10
    window(g, win_x, 9, 18, 15, "#a4343a" if lux else "#4f7fb5")
    if lux:
        picture_frame(g, bx + bw / 2 - 7, 7.5, 14, 6.5, True)
        blanket, dark, frame = P["lux_blanket"], P["lux_blanket_dark"], P["gold_dark"]
    else:
        picture_frame(g, 92, 11, 11, 8)
        blanket, dark, frame = P["blanket"], P["blanket_dark"], P["wood"]
    bed(g, bx, 35, bw, 2 if double else 1, blanket, dark, frame, occupied, (P["hair"], P["hair2"]), tall=lux)
    nightstand(g, bx - 11, 35)
    lamp(g, bx - 7.5, 29, occupied, 4)
    if double or lux:
        nightstand(g, bx + bw + 4, 35)
        lamp(g, bx + bw + 7.5, 29, occupied, 4)
    if lux:
        plant(g, 110, 35, 9)
        g.rect(28, 28, 12, 2, P["gold"], rx=0.6)  # small bench
        g.rect(29, 30, 1, 5, P["gold_dark"])
        g.rect(38, 30, 1, 5, P["gold_dark"])
    else:
        g.rect(104, 16, 10, 19, P["wood_light"], rx=0.8)  # wardrobe
        g.line(109, 17, 109, 34, P["wood_dark"], 0.5)
    if occupied:
        glow(g, bx - 7.5, 22, 18, 0.45)
        if double or lux:
            glow(g, bx + bw + 7.5, 22, 18, 0.45)
        suitcase(g, 30 if not lux else 16, 35, "#c86b2f" if not lux else P["gold_dark"])
    room_light(g, occupied)


def room_light(g, occupied):
    """Occupied rooms glow warmly; free rooms with the lights off look a little cooler."""
    if occupied:
        g.rect(2, 5, g.width - 4, 30, g.rad([(0, P["glow"], 0.22), (1, P["glow"], 0.08)], 0.5, 0.7, 0.8))
    else:
        g.rect(2, 5, g.width - 4, 30, "#8fa3b8", extra='opacity="0.10"')


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def elevator(g, part):
    """Shaft at x 42..78 runs through every part, so stacked parts join up."""
    shell(g, "#ece4d6", "#d9cdb9", P["floor"])
    g.rect(42, 0, 36, 40, g.lin([(0, "#5f6a74"), (0.5, "#7d8893"), (1, "#5f6a74")], 0, 0, 1, 0))
    g.rect(40, 0, 2, 40, P["steel_dark"])
    g.rect(78, 0, 2, 40, P["steel_dark"])
    for x in (55, 65):
        g.line(x, 0, x, 40, "#2f353b", 0.7)
    if part == "bottom":
        g.rect(42, 35, 36, 5, "#3c434a")
        # cabin with open door and a waiting guest
        g.rect(45, 8, 30, 27, g.lin([(0, P["gold"]), (1, P["gold_dark"])]), rx=1)
        g.rect(48, 11, 24, 24, "#f7e9c4")
        g.rect(48, 11, 5, 24, P["steel_light"])
        g.rect(67, 11, 5, 24, P["steel_light"])
        g.line(60, 3, 60, 8, "#2f353b", 1.2)
        person_standing(g, 60, 35, P["red"], P["hair"], 16)
        g.rect(84, 18, 3, 6, P["steel"], rx=1)
        g.circle(85.5, 20, 0.8, P["orange"])
        g.circle(85.5, 22.5, 0.8, P["steel_dark"])
    elif part == "shaft":
        for y in (0, 20):
            g.rect(42, y + 17, 36, 1.5, "#4a535b")
        g.rect(84, 16, 3, 6, P["steel"], rx=1)
        g.circle(85.5, 18, 0.8, P["steel_dark"])
        g.circle(85.5, 20.5, 0.8, P["steel_dark"])
        g.rect(44, 12, 32, 2, "#ffffff", extra='opacity="0.12"')
    else:
        g.rect(42, 0, 36, 14, "#4a535b")
        g.circle(60, 9, 5, P["steel_light"], f'stroke="{P["ink"]}" stroke-width="0.8"')
        g.circle(60, 9, 1.6, P["ink"])
        g.rect(46, 3, 6, 9, P["red"], rx=1)
        g.line(55, 9, 55, 40, "#2f353b", 0.9)
        g.line(65, 9, 65, 40, "#2f353b", 0.9)
        g.rect(84, 16, 3, 6, P["steel"], rx=1)
        g.circle(85.5, 20.5, 0.8, P["orange"])
    g.rect(86, 6, 10, 5, "#26303a", rx=1)
    if part != "top":  # floor display: arrows up and down
        g.path("M88 10 L89.5 7.5 L91 10 Z", fill="#ffb347")
    if part != "bottom":
        g.path("M92 7.5 L93.5 10 L95 7.5 Z", fill="#ffb347")


def pool(g):
    shell(g, "#e8f6fa", "#cfe9f1", "#bfd9e0")
    for x in range(6, 118, 6):
        g.line(x, 5, x, 22, "#ffffff", 0.5, 'opacity="0.8"')
    window(g, 8, 8, 18, 11, "#4fb8e0")
    window(g, 94, 8, 18, 11, "#4fb8e0")
    g.rect(4, 22, 112, 14, "#7fc8da")
    g.rect(6, 24, 108, 11, g.lin([(0, P["water_light"]), (1, P["water"])]))
    for x in range(10, 110, 14):
        g.path(f"M{x} 25 q3 -1.5 6 0 t6 0", stroke="#ffffff", width=0.7, extra='opacity="0.8"')
    g.line(4, 29, 116, 29, "#ffffff", 0.5, 'opacity="0.35"')
    # swimmer and a ladder and a diving board
    person_head(g, 58, 26.5, P["hair2"], 2.3)
    g.path("M52 27.5 q-2 -3 -4 -1 M64 27.5 q2 -3 4 -1", stroke=P["skin"], width=1.2)
    g.path("M100 22 L100 14 M104 22 L104 14 M100 16 L104 16 M100 19 L104 19", stroke=P["steel_dark"], width=0.9)
    g.ellipse(32, 25.5, 5, 1.6, P["yellow"])  # floating ring
    g.ellipse(32, 25.5, 2.4, 0.7, P["water"])
    g.circle(80, 20, 3, "#ffffff", f'stroke="{P["red"]}" stroke-width="1.6"')


def cold_store(g):
    shell(g, P["cold"], P["cold_dark"], "#a9bccb")
    for x in range(2, 118, 10):
        g.line(x, 5, x, 35, "#ffffff", 0.8, 'opacity="0.6"')
    # shelves with boxes
    for y in (14, 24):
        g.rect(6, y, 60, 1.4, P["steel_dark"])
        for i in range(6):
            c = ("#e9d8b4", "#c85b3a", "#d6eaf7")[(i + y) % 3]
            g.rect(8 + i * 10, y - 7, 8, 7, c, rx=0.8)
    g.rect(6, 34, 60, 1, P["steel_dark"])
    for i in range(4):
        g.rect(10 + i * 14, 27, 10, 7, "#d9c5a0", rx=0.8)
    # hanging produce and the heavy door
    for x in (74, 80, 86):
        g.line(x, 5, x, 10, P["steel_dark"], 0.6)
        g.ellipse(x, 14, 2.4, 4, "#c55b4a")
    g.rect(94, 8, 20, 27, g.lin([(0, P["steel_light"]), (1, P["steel"])], 0, 0, 1, 0), rx=1.5)
    g.rect(96, 20, 6, 2, P["steel_dark"], rx=1)
    for a in (0, 60, 120):  # snowflake
        r = math.radians(a)
        g.line(104 - 3.5 * math.cos(r), 13 - 3.5 * math.sin(r), 104 + 3.5 * math.cos(r), 13 + 3.5 * math.sin(r),
               "#4f8fc9", 0.9)
    for x in (20, 60, 100):
        g.path(f"M{x} 5 l1 2 l1 -2 l1 3", stroke="#ffffff", width=0.6)


def empty_room(g):
    shell(g, "#efe9df", "#ddd3c4", "#b8a58d")
    g.rect(2, 33, 116, 2, "#ffffff", extra='opacity="0.35"')
    for x in (30, 60, 90):
        g.line(x, 6, x, 33, "#000000", 0.4, 'opacity="0.08"')
    g.line(60, 5, 60, 9, P["ink"], 0.5)
    g.circle(60, 10, 1.6, "#f5f0e0", f'stroke="{P["ink"]}" stroke-width="0.4"')
    g.rect(84, 20, 4, 6, "#ffffff", extra=f'stroke="{P["ink"]}" stroke-width="0.3"')
    # a shell waiting for its furniture: ladder, paint bucket, dust sheet
    g.path("M18 35 L24 12 M26 35 L31 12 M19.5 29 L27 29 M21 23 L28.5 23 M22.5 17 L30 17", stroke=P["wood"], width=1.2)
    g.rect(36, 29, 7, 6, P["steel_light"], rx=1)
    g.rect(36, 29, 7, 1.5, "#7fb0d8")
    g.path("M96 35 Q96 27 104 27 Q112 27 112 35 Z", fill="#ffffff", extra=f'stroke="{P["linen_shade"]}" stroke-width="0.5"')


def cinema(g, show):
    g.rect(0, 0, 240, 80, g.lin([(0, "#4a1f2a"), (1, "#2b1118")]))
    g.rect(0, 0, 240, 3, g.lin([(0, P["slab"]), (1, P["slab_dark"])]))
    g.rect(0, 75, 240, 5, "#5a2430")
    g.rect(0, 0, 2, 80, P["slab_dark"])
    g.rect(238, 0, 2, 80, P["slab_dark"])
    # screen
    sx, sy, sw, sh = 56, 8, 128, 40
    lit = show > 0
    g.rect(sx - 3, sy - 3, sw + 6, sh + 6, P["ink"])
    if not lit:
        g.rect(sx, sy, sw, sh, "#f1ede4")
        g.text(120, 32, "KINO", 12, "#c8bfae")
    elif show == 1:  # opening titles
        g.rect(sx, sy, sw, sh, "#1a1422")
        g.text(120, 26, "VELMORA", 9, P["gold"])
        g.text(120, 37, "PRÄSENTIERT", 5, "#e9d9b0")
    elif show == 2:  # landscape
        g.rect(sx, sy, sw, sh, g.lin([(0, "#f7b267"), (1, "#f4845f")]))
        g.circle(120, 30, 8, "#fff2a8")
        g.path(f"M{sx} {sy+sh} L{sx+30} 28 L{sx+55} 40 L{sx+80} 22 L{sx+110} 38 L{sx+sw} 30 L{sx+sw} {sy+sh} Z",
               fill="#6d4a7a")
    elif show == 3:  # a chase
        g.rect(sx, sy, sw, sh, g.lin([(0, "#8fd0f0"), (1, "#cfeefc")]))
        g.rect(sx, 40, sw, 8, "#7d7a74")
        car(g, 80, 45, "#c8453b")
        car(g, 130, 45, "#3d6fb0")
        for x in (70, 75, 124):
            g.line(x, 36, x - 8, 36, "#ffffff", 1.2)
    else:  # end titles
        g.rect(sx, sy, sw, sh, "#14101a")
        g.text(120, 31, "ENDE", 11, "#f3e7c9")
    # curtains open by show
    gap = 0 if not lit else 1
    cw = 20 if gap else 26
    for side in (0, 1):
        x = sx - 8 if side == 0 else sx + sw + 8 - cw
        g.rect(x, 4, cw, 50, g.lin([(0, "#b8323c"), (0.5, "#e0555e"), (1, "#8e1f28")], 0, 0, 1, 0))
        for i in range(1, 4):
            g.line(x + i * cw / 4, 5, x + i * cw / 4, 53, "#6e1820", 0.8, 'opacity="0.6"')
    g.rect(sx - 10, 4, sw + 20, 5, "#8e1f28")
    if lit:  # beam from the projector
        g.path("M226 12 L184 12 L184 46 Z", fill="#fff6c9", extra='opacity="0.18"')
    g.rect(222, 8, 12, 8, "#3a3a3a", rx=1)
    g.circle(222, 12, 2, "#fff6c9" if lit else "#777")
    # seat rows with audience
    for row, y in enumerate((63, 75)):
        g.rect(20, y - 6, 200, 6, "#8e1f28", rx=2)
        for i in range(14):
            x = 28 + i * 14 + row * 7
            if x > 214:
                continue
            g.rect(x - 5, y - 11, 10, 7, "#b8323c", rx=2.5)
            if lit and (i * 3 + row) % 4 != 0:
                hair = (P["hair"], P["hair2"], P["ink"])[(i + row) % 3]
                g.circle(x, y - 12, 3.2, hair)
    g.rect(2, 56, 12, 18, "#1f6f43", rx=1)
    g.text(8, 62, "EXIT", 3, "#ffffff")


def lock(g):
    g.rect(0, 0, 120, 40, "#1f1f2a", extra='opacity="0.35"')
    for x in range(-40, 120, 12):
        g.line(x, 40, x + 40, 0, "#ffffff", 1.2, 'opacity="0.10"')
    g.path("M53 19 L53 14 A7 7 0 0 1 67 14 L67 19", stroke=P["steel_light"], width=3)
    g.rect(50, 18, 20, 15, g.lin([(0, P["gold"]), (1, P["gold_dark"])]), rx=2.5)
    g.circle(60, 24, 2, P["ink"])
    g.rect(59.2, 24, 1.6, 5, P["ink"])


def billboard(g):
    g.rect(20, 22, 3, 18, P["steel_dark"])
    g.rect(97, 22, 3, 18, P["steel_dark"])
    g.rect(6, 3, 108, 24, P["ink"], rx=2)
    g.rect(8, 5, 104, 20, g.lin([(0, "#ffe29a"), (1, "#f6b24b")]))
    g.circle(22, 15, 7, P["red"])
    g.text(22, 18.5, "Q", 9, "#ffffff")
    g.text(66, 14.5, "Quorvex", 10, P["ink"])
    g.text(66, 22.5, "Werbung", 6.5, P["red"])
    g.ellipse(60, 40, 50, 2, "#000000", 'opacity="0.15"')


def bush(g):
    g.ellipse(60, 39, 30, 2, "#000000", 'opacity="0.15"')
    for cx, cy, r, c in ((46, 31, 10, P["leaf_dark"]), (72, 31, 10, P["leaf_dark"]), (58, 27, 12, P["leaf"]),
                         (44, 33, 7, P["leaf"]), (75, 33, 7, P["leaf"])):
        g.circle(cx, cy, r, c)
    g.circle(54, 23, 5, "#ffffff", 'opacity="0.15"')
    for cx, cy in ((50, 26), (63, 24), (70, 31), (46, 33), (58, 33)):
        g.circle(cx, cy, 1.6, "#f28cb1")
        g.circle(cx, cy, 0.6, P["yellow"])


def fence(g):
    g.rect(4, 25, 112, 2.5, P["wood_light"])
    g.rect(4, 33, 112, 2.5, P["wood_light"])
    for x in range(6, 116, 10):
        g.path(f"M{x} 40 L{x} 21 L{x+2.5} 18 L{x+5} 21 L{x+5} 40 Z", fill=P["wood"])
        g.line(x + 1, 21, x + 1, 39, "#ffffff", 0.5, 'opacity="0.3"')
    g.rect(92, 6, 22, 10, "#ffffff", rx=1, extra=f'stroke="{P["red"]}" stroke-width="1"')
    g.text(103, 12.8, "PRIVAT", 4.2, P["red"])
    g.rect(102, 16, 2, 4, P["wood_dark"])


def birds(g):
    for x, y, s in ((30, 18, 1.0), (40, 13, 0.9), (50, 9, 0.8), (42, 23, 0.85), (54, 27, 0.75)):
        g.path(f"M{x-4*s} {y} Q{x-2*s} {y-3*s} {x} {y} Q{x+2*s} {y-3*s} {x+4*s} {y}", stroke="#4a4a55", width=1)


def plane(g):
    g.line(20, 20, 55, 20, "#7a7a80", 0.6)
    g.rect(4, 15, 18, 10, "#ffffff", rx=1, extra=f'stroke="{P["red"]}" stroke-width="0.8"')
    g.text(13, 21.7, "Hallo!", 3.6, P["red"])
    g.path("M58 20 Q58 17 63 17 L84 17 Q90 18 90 20 Q90 22 84 23 L63 23 Q58 23 58 20 Z", fill="#f4f4f4")
    g.path("M60 17 L56 11 L61 11 L65 17 Z", fill=P["red"])
    g.path("M70 20 L76 20 L78 29 L74 29 Z", fill="#d6d6d6")
    g.path("M84 18 Q88 18 89 20 L84 20 Z", fill=P["glass"])
    g.line(91, 15, 91, 25, "#555", 0.6)


def ground_sign(g):
    """Column 0 beside the hotel: the hotel's name sign on a lawn."""
    g.ellipse(60, 39, 46, 2.5, P["grass"])
    g.rect(36, 20, 3, 19, P["wood_dark"])
    g.rect(81, 20, 3, 19, P["wood_dark"])
    g.rect(22, 5, 76, 18, P["wood_dark"], rx=3)
    g.rect(24, 7, 72, 14, g.lin([(0, "#fdf4e2"), (1, "#f0dfbd")]), rx=2)
    g.text(60, 15.5, "Hotel Velmora", 7.2, P["ink"])
    for i in range(5):
        star(g, 48 + i * 6, 18.8, 1.8, P["gold"])
    for x in (28, 92):
        g.circle(x, 36, 4, P["leaf"])
        g.circle(x, 35, 1.3, P["red"])


def balloon(g):
    g.path("M60 2 C74 2 76 16 66 24 L54 24 C44 16 46 2 60 2 Z", fill=P["red"])
    g.path("M60 2 C66 2 67 16 63 24 L57 24 C53 16 54 2 60 2 Z", fill=P["yellow"])
    g.path("M60 2 C61 2 61 16 60.6 24 L59.4 24 C59 16 59 2 60 2 Z", fill=P["red"])
    g.ellipse(55, 8, 3, 4, "#ffffff", 'opacity="0.3"')
    g.path("M55 24 L57 30 M65 24 L63 30", stroke=P["ink"], width=0.5)
    g.rect(56, 30, 8, 5, P["wood"], rx=1)


def kite(g):
    g.path("M60 4 L70 14 L60 26 L50 14 Z", fill=P["orange"])
    g.path("M60 4 L60 26 M50 14 L70 14", stroke="#ffffff", width=0.6)
    g.path("M60 4 L70 14 L60 14 Z", fill=P["yellow"])
    g.path("M60 26 Q56 30 60 33 T60 39", stroke=P["ink"], width=0.6)
    for y, c in ((30, P["red"]), (35, P["blanket"])):
        g.path(f"M58 {y} l2 1 l2 -1 l-2 -1 Z", fill=c)


def swallows(g):
    for x, y, s in ((92, 9, 1.0), (102, 14, 0.8)):
        g.path(f"M{x-5*s} {y-1} Q{x-2*s} {y+1} {x} {y} Q{x+2*s} {y+1} {x+5*s} {y-1} Q{x+2*s} {y+2.5*s} {x} {y+2*s} "
               f"Q{x-2*s} {y+2.5*s} {x-5*s} {y-1} Z", fill="#2e3440")
        g.path(f"M{x} {y+2*s} l-1 3 M{x} {y+2*s} l1 3", stroke="#2e3440", width=0.5)


def cloud(g, variant):
    shapes = [
        [(40, 26, 12), (55, 20, 14), (72, 23, 12), (85, 28, 9), (30, 30, 8)],
        [(50, 26, 11), (64, 22, 12), (78, 27, 9)],
        [(20, 28, 8), (34, 24, 11), (50, 20, 13), (66, 22, 12), (82, 24, 11), (97, 29, 8)],
        [(58, 24, 9), (70, 27, 7), (48, 28, 7)],
    ][variant]
    for cx, cy, r in shapes:
        g.circle(cx + 1, cy + 2, r, "#b9cfe0", 'opacity="0.6"')
    for cx, cy, r in shapes:
        g.circle(cx, cy, r, g.rad([(0, "#ffffff"), (0.7, "#ffffff"), (1, "#eef4fa")], 0.4, 0.35, 0.7))
    x0, x1 = min(cx - r for cx, _, r in shapes), max(cx + r for cx, _, r in shapes)
    g.rect(x0 + 4, 30, x1 - x0 - 8, 8, "#ffffff", rx=4)


def sports_hall(g):
    shell(g, "#f2ead8", "#ddcfb3", "#c98f52", w=240)
    g.rect(2, 35, 236, 5, g.lin([(0, "#d9a05e"), (1, "#b97d41")]))
    g.line(120, 35, 120, 40, "#ffffff", 0.8)
    g.line(2, 36.5, 238, 36.5, P["red"], 0.6)
    for x in range(14, 230, 24):  # high windows
        g.rect(x, 7, 14, 5, P["glass"], extra=f'stroke="{P["steel_dark"]}" stroke-width="0.6"')
    # basketball hoop
    g.rect(8, 12, 3, 23, P["steel_dark"])
    g.rect(11, 12, 9, 7, "#ffffff", extra=f'stroke="{P["red"]}" stroke-width="0.7"')
    g.ellipse(22, 19.5, 3, 0.8, "none", f'stroke="{P["orange"]}" stroke-width="0.8"')
    g.path("M19.5 20 L20.5 23 L23.5 23 L24.5 20", stroke="#ffffff", width=0.4)
    g.circle(38, 16, 2.6, P["orange"])
    person_standing(g, 46, 35, P["blanket"], P["hair"], 18)
    g.path("M44 20 L40 17", stroke=P["skin"], width=1)
    # wall bars, mats, climbing rope
    g.rect(96, 10, 22, 25, "none", extra=f'stroke="{P["wood"]}" stroke-width="1"')
    for y in range(13, 35, 3):
        g.line(96, y, 118, y, P["wood_light"], 0.8)
    g.rect(128, 31, 28, 4, P["blanket"], rx=1)
    g.line(170, 5, 170, 30, "#c9a86a", 1.2)
    person_standing(g, 190, 35, P["red"], P["hair2"], 17)
    g.path("M188 22 L184 18 M192 22 L196 18", stroke=P["skin"], width=1)
    g.rect(212, 25, 18, 10, "#6b8f5e", rx=1)
    g.rect(214, 22, 14, 3, P["gold"], rx=1)
    g.line(221, 22, 221, 16, P["gold_dark"], 1)
    g.circle(221, 15, 2.5, P["gold"])


def reserve(g):
    """Unused texture number: a fully transparent picture keeps the numbering."""
    g.rect(0, 0, 120, 40, "#ffffff", extra='opacity="0"')


def construction(g, stage):
    """Six stages: pit and markings, foundation, frame, walls, windows, finishing touches."""
    g.rect(0, 0, 120, 40, g.lin([(0, "#d8e8f0", 0.0), (1, "#d8e8f0", 0.0)]))
    # scaffolding background in every stage
    g.rect(0, 35, 120, 5, "#8d8379")
    if stage >= 2:
        g.rect(0, 0, 120, 3, P["slab"])
    if stage >= 1:
        for x in (4, 114):
            g.rect(x, 3 if stage >= 2 else 20, 2, 32 if stage >= 2 else 15, P["concrete_dark"])
    if stage == 0:
        g.rect(10, 30, 100, 5, "#a7896a")
        for x in range(12, 110, 16):
            g.rect(x, 22, 1.5, 13, P["orange"])
        g.line(12, 25, 108, 25, P["red"], 0.7)
        g.path("M70 35 L78 26 L96 26 L100 35 Z", fill=P["earth"])
    if stage == 1:  # foundation poured, reinforcing bars sticking out
        g.rect(6, 29, 108, 6, g.lin([(0, P["concrete"]), (1, P["concrete_dark"])]))
        for x in range(12, 110, 9):
            g.line(x, 29, x, 22, "#8a4b2a", 0.8)
    if stage >= 3:
        g.rect(6, 3, 108, 32, g.lin([(0, "#ddd3c2"), (1, "#c9bda9")]))
        if stage == 3:
            for y in range(6, 35, 4):
                for x in range(6 + (y % 8), 114, 8):
                    g.rect(x, y, 7, 3.4, "#c77a5a", extra='opacity="0.85"')
    if stage >= 4:
        g.rect(20, 10, 20, 14, P["glass"], extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
        g.rect(80, 10, 20, 14, P["glass"], extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
    if stage >= 5:
        g.rect(6, 3, 108, 32, P["wall"], extra='opacity="0.6"')
        g.rect(20, 10, 20, 14, P["glass"], extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
        g.rect(80, 10, 20, 14, P["glass"], extra=f'stroke="{P["wood_dark"]}" stroke-width="1"')
        g.rect(6, 33, 108, 2, P["floor"])
    # scaffold, stronger in the middle stages
    if 1 <= stage <= 4:
        top = 3 if stage >= 2 else 18
        for x in (10, 60, 110):
            g.line(x, 35, x, top, "#c98a2a", 1.2)
        for y in range(34, top, -10):
            g.line(8, y, 112, y, "#c98a2a", 1.0)
        g.line(10, 34, 60, top + 1, "#c98a2a", 0.7)
    # crane hook and workers
    if stage <= 2:
        g.line(80, 0, 80, 14, P["ink"], 0.5)
        g.rect(74, 14, 12, 4, P["concrete_dark"])
    worker_x = (30, 40, 50, 64, 72, 96)[stage]
    person_standing(g, worker_x, 35, P["orange"], P["hair"], 17)
    g.path(f"M{worker_x-3.2} {35-13.6-2.4} a3.2 3.2 0 0 1 6.4 0 Z", fill=P["yellow"])
    if stage == 5:
        g.rect(44, 20, 12, 15, P["wood"], rx=0.6)
        g.path("M100 30 l4 -8 l2 0 l-4 8 Z", fill=P["red"])  # paint roller
    # progress bar on a sign
    g.rect(48, 36.3, 24, 2.6, "#ffffff", rx=0.6)
    g.rect(48.5, 36.8, 23 * (stage + 1) / 6, 1.6, P["green"])


ROOMS = {
    "ground_deep1": lambda g: ground(g, True, 0),
    "ground_deep2": lambda g: ground(g, True, 1),
    "ground_upper1": lambda g: ground(g, False, 0),
    "ground_upper2": lambda g: ground(g, False, 1),
    "fixed_cell": fixed_cell, "entrance": entrance, "kitchen": kitchen, "kiosk": kiosk, "car_park": car_park,
    "casino1": lambda g: casino(g, 0), "casino2": lambda g: casino(g, 1), "lounge": lounge,
    "suite_free": lambda g: guest_room(g, "suite", True, False),
    "suite_occupied": lambda g: guest_room(g, "suite", True, True),
    "single_free": lambda g: guest_room(g, "normal", False, False),
    "single_occupied": lambda g: guest_room(g, "normal", False, True),
    "double_free": lambda g: guest_room(g, "normal", True, False),
    "double_occupied": lambda g: guest_room(g, "normal", True, True),
    "lux_single_free": lambda g: guest_room(g, "lux", False, False),
    "lux_single_occupied": lambda g: guest_room(g, "lux", False, True),
    "lux_double_free": lambda g: guest_room(g, "lux", True, False),
    "lux_double_occupied": lambda g: guest_room(g, "lux", True, True),
    "balloon": balloon, "kite": kite, "swallows": swallows,
    "elevator_bottom": lambda g: elevator(g, "bottom"),
    "elevator_shaft": lambda g: elevator(g, "shaft"),
    "elevator_top": lambda g: elevator(g, "top"),
    "pool": pool, "cold_store": cold_store, "empty_room": empty_room,
    "cinema_idle": lambda g: cinema(g, 0),
    **{f"cinema_show{i}": (lambda i: lambda g: cinema(g, i))(i) for i in range(1, 5)},
    "lock": lock, "billboard": billboard, "bush": bush, "fence": fence, "birds": birds, "plane": plane,
    **{f"cloud{i}": (lambda i: lambda g: cloud(g, i - 1))(i) for i in range(1, 5)},
    "sports_hall": sports_hall, "reserve": reserve,
    **{f"construction{i}": (lambda i: lambda g: construction(g, i - 1))(i) for i in range(1, 7)},
    "hotel_sign": ground_sign,
}


def read_ini(path):
    """The records of graphics.ini: (name, width, height) until the first empty name."""
    fields = []
    with open(path, encoding="ascii") as f:
        for line in f:
            fields.extend(part.strip() for part in line.strip().split(","))
    records = []
    for i in range(0, len(fields) - 2, 3):
        if not fields[i]:
            break
        records.append((fields[i], int(fields[i + 1]), int(fields[i + 2])))
    return records


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    records = read_ini(argv[1])
    os.makedirs(argv[2], exist_ok=True)
    for name, width, height in records:
        if name not in ROOMS:
            sys.stderr.write(f"room_art: no drawing for '{name}'\n")
            return 1
        g = Svg(width, height)
        ROOMS[name](g)
        target = os.path.join(argv[2], name + ".svg")
        with open(target, "w", encoding="utf-8") as f:
            f.write(g.svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
