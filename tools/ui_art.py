#!/usr/bin/python3
"""Writes the SVG sources of the game's interface pictures and lists how the build turns them into files.

Usage: ui_art.py list              one line per output: KIND|OUTPUT|SOURCE (see below)
       ui_art.py svg OUTPUT_FOLDER  writes SOURCE files (SVG, and text files such as cursors.ini)

OUTPUT is relative to the program folder (the folder that holds Data/); SOURCE is relative to
OUTPUT_FOLDER. KIND says how the build makes the file:
  png      the SVG rendered with its alpha channel
  magenta  rendered, then every pixel at most half covered becomes the key colour 255,0,255 and the
           rest opaque (the info bar loads these pictures with the magenta colour key)
  gif      rendered, edges softened against the light window grey, then saved as GIF with one
           transparent colour
  copy     a text file copied as written

The pictures come from the modules ui_infobar (the info bar over the play field), ui_icons (image
lists of the windows), ui_toolbar (toolbar buttons and mouse cursors), ui_windows (manager,
television, hotel chains) and ui_program_icon (the program icon); this file only collects them.
"""
import os
import sys

import ui_icons
import ui_infobar
import ui_program_icon
import ui_toolbar
import ui_windows
from art_palette import Svg

MODULES = (ui_infobar, ui_icons, ui_toolbar, ui_windows, ui_program_icon)


def pictures():
    """Every picture as (output path, width, height, kind, draw function)."""
    out = []
    for module in MODULES:
        out.extend(module.PICTURES)
    return out


def text_files():
    """Every text file as (output path, text)."""
    out = []
    for module in MODULES:
        out.extend(getattr(module, "TEXT_FILES", ()))
    return out


def source_name(output):
    """The file name under OUTPUT_FOLDER that the build reads for an output."""
    stem = output.replace("/", "_")
    return stem if stem.endswith(".ini") else os.path.splitext(stem)[0] + ".svg"


def main(argv):
    if len(argv) == 2 and argv[1] == "list":
        for output, _w, _h, kind, _draw in pictures():
            print(f"{kind}|{output}|{source_name(output)}")
        for output, _text in text_files():
            print(f"copy|{output}|{source_name(output)}")
        return 0
    if len(argv) == 3 and argv[1] == "svg":
        os.makedirs(argv[2], exist_ok=True)
        seen = set()
        for output, width, height, _kind, draw in pictures():
            if output in seen:
                sys.stderr.write(f"ui_art: '{output}' is listed twice\n")
                return 1
            seen.add(output)
            g = Svg(width, height)
            draw(g)
            with open(os.path.join(argv[2], source_name(output)), "w", encoding="utf-8") as f:
                f.write(g.svg())
        for output, text in text_files():
            with open(os.path.join(argv[2], source_name(output)), "w", encoding="ascii", newline="\r\n") as f:
                f.write(text)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
