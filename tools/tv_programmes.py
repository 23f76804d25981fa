#!/usr/bin/python3
"""Draws the television's programmes: every frame as SVG (150 x 100, the set's screen) and each programme's
script, for tools/tv_pack.py to pack into Data/Images/<programme>.vid.

Usage: tv_programmes.py list              one line per file of a programme: PROGRAMME|ENTRY|SOURCE
       tv_programmes.py svg OUTPUT_FOLDER  writes every SOURCE (frame SVGs and scripts) into OUTPUT_FOLDER

ENTRY is the file's name inside the programme file (the frames as PNG, the script "<programme>.ini"),
SOURCE the file written here: the frame's SVG, which the build renders to ENTRY, or the script itself.
A script names the programme's title and pace and then its frames in order; a frame line f stands for
the picture "<programme>" + f + ".png". Scripts are Windows-1252 text with CR LF line ends.
"""
import math
import os
import sys

from art_palette import P, Svg

W, H = 150, 100
INK = P["ink"]


# ---------------------------------------------------------------- news: the anchor with a ticker
NEWS_FRAMES = 30
TICKER = ("+++ Hotel Velmora erhält den dritten Stern +++ Neuer Pool im Dachgeschoss +++ "
          "Sterne-Prüfer loben das Frühstück +++")
TICKER_STEP = 10  # pixels per frame


def news_studio(g):
    g.rect(0, 0, W, H, g.lin([(0, "#35598f"), (1, "#1b3058")]))
    for x in range(8, W, 22):
        g.rect(x, 0, 10, 74, "#ffffff", extra='opacity="0.05"')
    g.rect(6, 6, 62, 13, P["red"], rx=2)
    g.text(37, 15.5, "NACHRICHTEN", 7, "#ffffff")
    g.rect(70, 6, 22, 13, "#ffffff", rx=2)
    g.text(81, 15.5, "20:00", 6.5, INK)


def news_picture(g):
    """The picture behind the anchor: the hotel with its new star."""
    g.rect(94, 24, 50, 38, "#0d1a30", rx=2)
    g.rect(96, 26, 46, 34, g.lin([(0, P["sky"]), (1, P["sky_low"])]))
    g.rect(96, 52, 46, 8, P["grass"])
    g.rect(106, 33, 26, 23, g.lin([(0, P["lux_wall"]), (1, "#d9c09a")]),
           extra=f'stroke="{P["gold_dark"]}" stroke-width="0.8"')
    for row in range(3):
        for col in range(4):
            lit = (row + col) % 3 == 0
            g.rect(109 + col * 6, 36 + row * 6, 3.4, 3.4, P["lamp_on"] if lit else P["glass"])
    g.rect(116, 50, 6, 6, P["lux_blanket"])
    g.path(star_path(119, 29.5, 4), fill=P["gold"], stroke=P["gold_dark"], width=0.6)


def star_path(cx, cy, r):
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + k * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.2f} {cy + radius * math.sin(angle):.2f}")
    return "M" + " L".join(points) + " Z"


def news_anchor(g, frame):
    cx = 52
    # suit, shirt and tie
    g.path(f"M{cx - 26} 78 Q{cx - 24} 60 {cx - 10} 57 L{cx + 10} 57 Q{cx + 24} 60 {cx + 26} 78 Z",
           fill=g.lin([(0, "#3c4f78"), (1, "#24324f")]))
    g.path(f"M{cx - 7} 57 L{cx} 68 L{cx + 7} 57 Z", fill="#ffffff")
    g.path(f"M{cx} 59 L{cx - 2.2} 62 L{cx} 72 L{cx + 2.2} 62 Z", fill=P["red"])
    g.rect(cx - 4, 50, 8, 8, P["skin_dark"])
    # head
    g.ellipse(cx - 11, 42, 2.6, 4, P["skin_dark"])
    g.ellipse(cx + 11, 42, 2.6, 4, P["skin_dark"])
    g.ellipse(cx, 40, 11, 13, g.rad([(0, "#f7d3ae"), (1, P["skin"])], 0.45, 0.4, 0.7),
              f'stroke="{P["skin_dark"]}" stroke-width="0.6"')
    g.path(f"M{cx - 11.5} 38 Q{cx - 12} 25 {cx} 25 Q{cx + 12} 25 {cx + 11.5} 38 Q{cx + 9} 31 {cx + 3} 30 "
           f"Q{cx - 4} 33 {cx - 11.5} 38 Z", fill=P["hair"])
    blinking = frame % 12 == 7
    for ex in (cx - 4.2, cx + 4.2):
        if blinking:
            g.line(ex - 1.8, 39, ex + 1.8, 39, INK, 0.9)
        else:
            g.ellipse(ex, 39, 1.6, 1.8, "#ffffff")
            g.circle(ex + 0.2, 39.2, 1.0, "#3b5f86")
    g.path(f"M{cx} 40 Q{cx - 1.5} 44 {cx + 0.6} 45", stroke=P["skin_dark"], width=0.8)
    # speaking: the mouth opens and closes
    opening = (0.6, 2.0, 1.2, 2.4, 0.6, 1.6)[frame % 6]
    g.ellipse(cx, 48.5, 3.2, opening, "#8e2f36", f'stroke="{INK}" stroke-width="0.5"')


def news_desk(g):
    g.rect(0, 72, W, 16, g.lin([(0, P["wood_light"]), (1, P["wood_dark"])]))
    g.rect(0, 72, W, 2.5, P["gold"])
    g.rect(36, 77, 40, 8, "#ffffff", rx=1.5, extra='opacity="0.85"')
    g.text(56, 83.5, "VELMORA", 5.5, P["lux_blanket"])
    # the anchor's papers
    g.path("M20 73 L40 71 L42 74 L22 76 Z", fill="#fbf8f1", stroke=P["linen_shade"], width=0.5)


def news_ticker(g, frame):
    g.rect(0, 88, W, 12, P["yellow"])
    g.add('<clipPath id="ticker"><rect x="24" y="88" width="126" height="12"/></clipPath>')
    g.add('<g clip-path="url(#ticker)">')
    g.text(146 - frame * TICKER_STEP, 97, TICKER, 7, INK, anchor="start")
    g.add("</g>")
    g.rect(0, 88, 24, 12, P["red"])
    g.text(12, 97, "LIVE", 6.5, "#ffffff")


def news_frame(frame):
    def draw(g):
        news_studio(g)
        news_picture(g)
        news_anchor(g, frame)
        news_desk(g)
        news_ticker(g, frame)
    return draw


# ---------------------------------------------------------------- weather: the map with moving clouds
WEATHER_FRAMES = 24
LAND = ("M22 96 Q14 80 22 66 Q16 54 28 44 Q30 30 46 28 Q58 18 74 24 Q90 18 104 28 Q122 30 124 46 "
        "Q136 58 128 72 Q134 86 122 96 Z")


def weather_map(g):
    g.rect(0, 0, W, H, g.lin([(0, P["water"]), (1, "#2b7fb0")]))
    for y in range(24, H, 10):
        g.path(f"M0 {y} Q37 {y - 2} 75 {y} T150 {y}", stroke="#ffffff", width=0.5, extra='opacity="0.25"')
    g.path(LAND, fill=g.lin([(0, P["grass"]), (1, P["grass_dark"])]), stroke=P["leaf_dark"], width=1.2)
    g.path("M66 30 Q62 46 72 58 Q80 70 74 94", stroke=P["water_light"], width=1.6)
    g.path("M92 40 L100 32 L108 40 Z M100 36 L106 30 L112 36 Z", fill=P["stone"], stroke=P["stone_dark"], width=0.6)
    # the capital: the hotel
    g.circle(84, 62, 2.4, P["red"], 'stroke="#ffffff" stroke-width="0.8"')


def weather_banner(g):
    g.rect(0, 0, W, 14, g.lin([(0, P["orange"]), (1, "#d46f16")], 0, 0, 1, 0))
    g.text(6, 10.5, "WETTER", 8, "#ffffff", anchor="start")
    g.text(144, 10.5, "Morgen", 7, "#fff3d6", weight="normal", anchor="end")


def weather_sun(g, cx, cy, frame):
    angle = frame * 7.5
    g.add(f'<g transform="translate({cx} {cy}) rotate({angle})">')
    for k in range(8):
        a = k * math.pi / 4
        g.line(8.5 * math.cos(a), 8.5 * math.sin(a), 12 * math.cos(a), 12 * math.sin(a), P["yellow"], 2)
    g.add("</g>")
    g.circle(cx, cy, 6.5, g.rad([(0, "#fff2a8"), (1, P["yellow"])]), f'stroke="{P["orange"]}" stroke-width="0.8"')


def cloud(g, x, y, scale, fill="#ffffff"):
    s = scale
    g.path(f"M{x - 12 * s} {y + 4 * s} Q{x - 15 * s} {y - 3 * s} {x - 7 * s} {y - 3 * s} "
           f"Q{x - 5 * s} {y - 10 * s} {x + 2 * s} {y - 8 * s} Q{x + 8 * s} {y - 12 * s} {x + 11 * s} {y - 3 * s} "
           f"Q{x + 17 * s} {y - 2 * s} {x + 14 * s} {y + 4 * s} Z",
           fill=fill, stroke="#9fb3c4", width=0.6)


def temperature(g, x, y, text):
    g.rect(x - 8, y - 7, 16, 10, INK, rx=2.5, extra='opacity="0.75"')
    g.text(x, y + 0.5, text, 7, "#ffffff")


def wrapped(x):
    """A cloud that leaves on the right comes back on the left."""
    return (x + 20) % (W + 40) - 20


def weather_frame(frame):
    def draw(g):
        weather_map(g)
        weather_sun(g, 44, 44, frame)
        temperature(g, 44, 64, "24°")
        # the rain cloud over the mountains, its drops falling
        rain_x = 104 + frame * 0.5
        for k in range(5):
            drop_y = 50 + (frame * 3 + k * 5) % 14
            g.line(rain_x - 8 + k * 4, drop_y, rain_x - 9 + k * 4, drop_y + 3, "#2e6fd0", 1.2)
        cloud(g, rain_x, 44, 1.0, "#c7d3de")
        temperature(g, 104, 74, "17°")
        # fair-weather clouds drifting east
        cloud(g, wrapped(10 + frame * 4), 28, 0.8)
        cloud(g, wrapped(70 + frame * 3), 86, 0.7)
        weather_banner(g)
    return draw


# ---------------------------------------------------------------- the programmes
def script(title, delay, frames):
    lines = [f">title {title}", f">speed {delay}"] + [f"{k:02d}" for k in range(1, frames + 1)]
    return "\r\n".join(lines) + "\r\n"


PROGRAMMES = [
    # name, title, delay in ms, number of frames, frame drawer
    ("Nachrichten", "Nachrichten", 160, NEWS_FRAMES, news_frame),
    ("Wetter", "Wetterbericht", 180, WEATHER_FRAMES, weather_frame),
]


def files():
    """Every file of every programme as (programme, entry, source, content): content is the drawer of a
    frame or the text of a script."""
    out = []
    for name, title, delay, frames, drawer in PROGRAMMES:
        out.append((name, f"{name}.ini", f"{name}.ini", script(title, delay, frames)))
        for k in range(1, frames + 1):
            stem = f"{name}{k:02d}"
            out.append((name, f"{stem}.png", f"{stem}.svg", drawer(k - 1)))
    return out


def main(argv):
    if len(argv) == 2 and argv[1] == "list":
        for name, entry, source, _content in files():
            print(f"{name}|{entry}|{source}")
        return 0
    if len(argv) == 3 and argv[1] == "svg":
        os.makedirs(argv[2], exist_ok=True)
        for _name, _entry, source, content in files():
            path = os.path.join(argv[2], source)
            if isinstance(content, str):
                with open(path, "wb") as f:
                    f.write(content.encode("cp1252"))
                continue
            g = Svg(W, H)
            content(g)
            with open(path, "w", encoding="utf-8") as f:
                f.write(g.svg())
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
