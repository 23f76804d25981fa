#!/usr/bin/env python3
"""Writes the velmora-sim scripts that build the benchmark's two hotels.

Both fill the whole plot of 100 columns from both cellars to floor 100: cold stores, pools and car parks
below ground, leisure rooms on the ground floor and on floors 5 and 6 of every ten (with cinemas), guest
rooms elsewhere. The start bonus gives five stars and the money; the buildings go up in waves that stay
within the 720 sites five stars allow.
- tests/bench/full_hotel.script: guest rooms of every kind in balance; it starts full, with long stays.
- tests/bench/turnover_hotel.script: mostly single rooms and no suites, and it starts without guests (the
  rooms stay locked until the guests of the building weeks have left), so that thousands of guests check
  in and out every day.
"""
import pathlib

LEISURE_CYCLE = [12, 9, 10, 13, 12, 9]  # kiosk, lounge, casino, pool, kiosk, lounge


def balanced_guest_floor(w, f):
    w(f"build 6 {f} 2 {f} 34")
    w(f"build 7 {f} 35 {f} 67")
    if f >= 2:
        w(f"build 8 {f} 68 {f} 84")
    else:
        w(f"build 4 {f} 68 {f} 76")
        w(f"build 5 {f} 77 {f} 84")
    w(f"build 4 {f} 85 {f} 92")
    w(f"build 5 {f} 93 {f} 100")


def single_guest_floor(w, f):
    w(f"build 6 {f} 2 {f} 76")
    w(f"build 4 {f} 77 {f} 92")
    w(f"build 7 {f} 93 {f} 100")


def leisure_floor(w, f, cinemas):
    c = 2
    k = 0
    while c <= 100:
        if cinemas and c in (2, 34, 66, 98):
            w(f"build 20 {f} {c}")  # covers this floor and the one below
            c += 2
            continue
        if c % 16 == 0 and c + 1 <= 100:
            w(f"build 21 {f} {c}")
            c += 2
            continue
        w(f"build {LEISURE_CYCLE[k % len(LEISURE_CYCLE)]} {f} {c}")
        k += 1
        c += 1


def hotel(header, guest_floor):
    lines = list(header)
    w = lines.append
    w("order max")
    w("daily 12:30 order smart")
    w("buyland 91")
    w("build 14 -2 1 -2 10")
    w("build 13 -2 11 -2 20")
    w("build 11 -2 21 -2 100")
    w("build 11 -1 1 -1 100")
    # ground floor right of the starter rooms: leisure rooms
    ground = [12, 9, 10, 13]
    for c in range(6, 101):
        w(f"build {ground[(c - 6) % 4]} 0 {c}")
    w("run 7")
    wave = 0
    for f in range(1, 101):
        d = f % 10
        if d == 5:
            # floor 5 of every ten: single leisure rooms, the cinemas reach down from floor 6
            c = 2
            k = 0
            while c <= 100:
                if c in (2, 34, 66, 98):
                    c += 2  # the cinema's lower half
                    continue
                w(f"build {LEISURE_CYCLE[k % len(LEISURE_CYCLE)]} {f} {c}")
                k += 1
                c += 1
        elif d == 6:
            leisure_floor(w, f, True)
        else:
            guest_floor(w, f)
        wave += 99
        if wave >= 600:
            w("run 11")
            wave = 0
    w("run 11")
    return lines


FULL_HEADER = [
    "# Written by tools/bench_hotel.py. The biggest hotel: the whole plot of 100 columns, both cellars to",
    "# floor 100, five stars (the start bonus), built in waves of at most 720 sites, food ordered the smart",
    "# way every day at 12:30. scripts/bench saves it once and times a year of it.",
]
TURNOVER_HEADER = [
    "# Written by tools/bench_hotel.py. The busiest hotel: the whole plot like the biggest one, but mostly",
    "# single rooms and no suites, so that short stays fill and empty it every day. Its rooms are locked once",
    "# built until the guests of the building weeks have left: scripts/bench saves it empty and times a year.",
]

bench = pathlib.Path(__file__).resolve().parent.parent / "tests" / "bench"
(bench / "full_hotel.script").write_text("\n".join(hotel(FULL_HEADER, balanced_guest_floor)) + "\n")
turnover = hotel(TURNOVER_HEADER, single_guest_floor)
turnover += ["lock -2 1 100 100", "run 40", "unlock -2 1 100 100"]
(bench / "turnover_hotel.script").write_text("\n".join(turnover) + "\n")
