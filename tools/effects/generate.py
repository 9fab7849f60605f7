#!/usr/bin/env python3
"""Writes the canned effects' pieces and tracks into assets/layouts/effects.json.

    python3 tools/effects/generate.py [OUTPUT_FILE]     (default: assets/layouts/effects.json)

Python 3 standard library only. Each effect draws its values from its own seeded random
source, so the file comes out the same on every run; change a seed or a range here and run
it again to get other tracks. The track format is in docs/layouts.md ("Motion").
"""

import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "layouts", "effects.json")

CONFETTI_COLOURS = 6


def smooth(t):
    """0 to 1 with a soft start and end."""
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def through(points, n):
    """The value at track frame n on a path through (frame, value) points, eased between them;
    before the first point its value, after the last point its value."""
    if n <= points[0][0]:
        return points[0][1]
    for (f0, v0), (f1, v1) in zip(points, points[1:]):
        if n <= f1:
            return v0 + (v1 - v0) * smooth((n - f0) / (f1 - f0))
    return points[-1][1]


def fade_out(length, steps):
    """Opacity 1, then falling in even steps to 0 over the last `steps` frames."""
    return [1.0 if n <= length - steps else (length - n) / steps for n in range(1, length + 1)]


def rounded(values):
    return [round(v, 2) + 0.0 for v in values]


def piece(name, picture, at, pivot, start, first, length, tracks):
    return {"name": name, "picture": picture, "at": list(at), "pivot": list(pivot),
            "start": [round(start[0], 2), round(start[1], 2)], "from": first, "length": length,
            "tracks": {k: rounded(v) for k, v in tracks.items()}}


def flat_tracks(scale):
    """The channels every piece of these effects keeps still: no depth, no skew."""
    return {"z": [0], "scaleX": [scale], "scaleY": [scale], "skewX": [0], "skewY": [0]}


def blizzard():
    """Confetti: eight slips starting just above the origin across the width, falling and
    fluttering; 81 frames, looping."""
    rnd = random.Random("Blizzard")
    layout = [(1, 72), (1, 71), (1, 71), (5, 72), (5, 71), (5, 71), (11, 71), (11, 71)]
    pieces = []
    for i, (first, length) in enumerate(layout):
        start = (rnd.uniform(111, 712), -rnd.uniform(14, 32))
        fall = rnd.uniform(530, 704)
        drift = rnd.uniform(60, 210) * rnd.choice((-1, 1))
        sway = rnd.uniform(0.6, 1.4)  # half-turns of the sideways drift over the track
        peak_at = rnd.randint(21, 23)
        back_at = rnd.randint(42, 49)
        peak = rnd.uniform(172, 174)
        turn = -rnd.uniform(307, 325)
        z_up, z_down = rnd.uniform(48, 68), -rnd.uniform(221, 254)
        z_end = rnd.choice((0, 35))
        frames = range(1, length + 1)

        def at_t(n):
            return (n - 1) / (length - 1)

        x = [drift * math.sin(math.pi * sway * at_t(n)) / max(1e-9, max(
            abs(math.sin(math.pi * sway * at_t(k))) for k in frames)) for n in frames]
        # falling a little faster once the slip has turned over
        y = [fall * (0.75 * at_t(n) + 0.25 * at_t(n) ** 2) for n in frames]
        # the flutter: over by the 21st to 23rd frame, back to about 10 degrees by the 42nd
        # to 49th, then held (the list ends there and holds its last value)
        rx = [through([(1, 0), (peak_at, peak), (back_at, 10)], n) for n in range(1, back_at + 1)]
        ry = [turn * (n - 1) / (back_at - 1) for n in range(1, back_at + 1)]
        rz = [through([(1, 0), (round(length * 0.22), z_up), (round(length * 0.62), z_down),
                       (length - 4, z_end)], n) for n in frames]
        if length == 72:
            alpha = [1.0] * 67 + [0.8, 0.6, 0.4, 0.2, 0.0]
        else:
            alpha = fade_out(length, 6)
        tracks = {"x": x, "y": y, **flat_tracks(1), "rotationX": rx, "rotationY": ry,
                  "rotationZ": rz, "alpha": alpha}
        picture = f"fx_confetti_{i % CONFETTI_COLOURS + 1}"
        pieces.append(piece(f"_confetti{i + 1}", picture, (0, 0), (17, 14), start, first,
                            length, tracks))
    return {"name": "Blizzard", "frames": 81, "motion": pieces}


def bill_shower():
    """Wads of bills: six wads tumbling down from high above; 129 frames, looping."""
    rnd = random.Random("BillShowerMC")
    layout = [(1, 77), (1, 86), (13, 85), (13, 94), (29, 94), (45, 85)]
    pieces = []
    for i, (first, length) in enumerate(layout):
        start = (rnd.uniform(-257, 195), -rnd.uniform(336, 583))
        fall = rnd.uniform(844, 896)
        # the sway keeps the wad between x -233 and 350 from the origin
        room = min(start[0] + 233, 350 - start[0])
        sway = rnd.uniform(0.5, 1.0) * min(room, 120)
        turns = rnd.uniform(0.8, 1.5)
        tumble = rnd.choice((-183, -193))
        rock_low = rnd.choice((-81, -23))
        frames = range(1, length + 1)
        t = [(n - 1) / (length - 1) for n in frames]
        x = [sway * math.sin(2 * math.pi * turns * u) for u in t]
        y = [fall * (0.6 * u + 0.4 * u * u) for u in t]
        rx = [tumble * smooth(u) for u in t]
        rz = [through([(1, 0), (round(length * 0.25), 32), (round(length * 0.75), rock_low)], n)
              for n in frames]
        fade_in = [0, 0.2, 0.4, 0.6, 0.8, 1] if first == 45 else [0, 0.25, 0.5, 0.75, 1]
        out_over = 28 + i % 2
        alpha = [min(a, b) for a, b in zip(fade_in + [1.0] * (length - len(fade_in)),
                                           fade_out(length, out_over))]
        tracks = {"x": x, "y": y, **flat_tracks(0.93), "rotationX": rx, "rotationY": [0],
                  "rotationZ": rz, "alpha": alpha}
        pieces.append(piece(f"_wad{i + 1}", "fx_billwad", (-50, -45), (-6.05, -17.35), start,
                            first, length, tracks))
    return {"name": "BillShowerMC", "frames": 129, "motion": pieces}


def spent_bills():
    """Spent bills: three bills flung up and out of the money display; 27 frames, once (the
    effect's class hides and stops it on the last frame)."""
    rnd = random.Random("SpentBillsMC")
    # two to the left, one to the right, and how far each goes outwards
    outwards = [-67, -87, 41]
    starts = [(rnd.uniform(-40, -10), rnd.uniform(64, 95)),
              (rnd.uniform(-65, -41), rnd.uniform(64, 95)),
              (rnd.uniform(10, 46), rnd.uniform(64, 95))]
    spin_max = (339, 319, 331)
    pieces = []
    for i, (start, out) in enumerate(zip(starts, outwards)):
        rise = rnd.uniform(17, 24)
        top_at = rnd.choice((7, 8))
        drop = rnd.uniform(72, 86)
        frames = range(1, 28)
        y = [through([(1, 0), (top_at, -rise), (27, drop)], n) for n in frames]
        x = [out * (1 - (1 - (n - 1) / 26) ** 2) for n in frames]
        # each bill spins about all three axes over the first 22 frames, then holds its angles;
        # the first bill reaches the largest turns
        spins = [m * (1 if i == 0 else rnd.uniform(0.55, 0.95)) * rnd.choice((-1, 1))
                 for m in spin_max]
        rot = [[s * (1 - (1 - (n - 1) / 21) ** 2) for n in range(1, 23)] for s in spins]
        alpha = [1.0] * 22 + [0.8, 0.6, 0.4, 0.2, 0.0]
        tracks = {"x": x, "y": y, **flat_tracks(1), "rotationX": rot[0], "rotationY": rot[1],
                  "rotationZ": rot[2], "alpha": alpha}
        pieces.append(piece(f"_bill{i + 1}", "fx_bill", (0, 8), (22, 20), start, 1, 27, tracks))
    return {"name": "SpentBillsMC", "frames": 27, "motion": pieces}


def write(symbols, path):
    """One symbol per block and one piece per line, so that a change reads in a diff."""
    lines = ['{', '  "symbols": [']
    for si, s in enumerate(symbols):
        head = {k: v for k, v in s.items() if k != "motion"}
        lines.append("    " + json.dumps(head, ensure_ascii=False)[:-1] + ', "motion": [')
        for pi, p in enumerate(s["motion"]):
            comma = "," if pi + 1 < len(s["motion"]) else ""
            lines.append("      " + json.dumps(p, ensure_ascii=False) + comma)
        lines.append("    ]}" + ("," if si + 1 < len(symbols) else ""))
    lines += ["  ]", "}", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    write([blizzard(), bill_shower(), spent_bills()], out)
    print(f"wrote the effects to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
