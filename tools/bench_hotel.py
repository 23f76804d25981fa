#!/usr/bin/env python3
"""Writes tests/bench/full_hotel.script: the velmora-sim script that builds the benchmark's hotel.

The whole plot of 100 columns from both cellars to floor 100: cold stores, pools and car parks below
ground, leisure rooms on the ground floor and on floors 5 and 6 of every ten (with cinemas), guest
rooms of every kind in balance elsewhere. The start bonus gives five stars and the money; the
buildings go up in waves that stay within the 720 sites five stars allow.
"""
import pathlib
lines = []
w = lines.append
w("# Written by tools/bench_hotel.py. The biggest hotel: the whole plot of 100 columns, both cellars to")
w("# floor 100, five stars (the start bonus), built in waves of at most 720 sites, food ordered the smart")
w("# way every day at 12:30. scripts/bench saves it once and times a year of it.")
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
leisure_cycle = [12, 9, 10, 13, 12, 9]  # kiosk, lounge, casino, pool, kiosk, lounge

def guest_floor(f):
    w(f"build 6 {f} 2 {f} 34")
    w(f"build 7 {f} 35 {f} 67")
    if f >= 2:
        w(f"build 8 {f} 68 {f} 84")
    else:
        w(f"build 4 {f} 68 {f} 76")
        w(f"build 5 {f} 77 {f} 84")
    w(f"build 4 {f} 85 {f} 92")
    w(f"build 5 {f} 93 {f} 100")

def leisure_floor(f, cinemas):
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
        w(f"build {leisure_cycle[k % len(leisure_cycle)]} {f} {c}")
        k += 1
        c += 1

floors = list(range(1, 101))
wave = 0
for f in floors:
    d = f % 10
    if d == 5:
        # floor 5 of every ten: single leisure rooms, the cinemas reach down from floor 6
        c = 2
        k = 0
        while c <= 100:
            if c in (2, 34, 66, 98):
                c += 2  # the cinema's lower half
                continue
            w(f"build {leisure_cycle[k % len(leisure_cycle)]} {f} {c}")
            k += 1
            c += 1
        wave += 99
    elif d == 6:
        leisure_floor(f, True)
        wave += 99
    else:
        guest_floor(f)
        wave += 99
    if wave >= 600:
        w("run 11")
        wave = 0
w("run 11")
target = pathlib.Path(__file__).resolve().parent.parent / "tests" / "bench" / "full_hotel.script"
target.write_text("\n".join(lines) + "\n")
