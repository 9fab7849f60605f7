#!/usr/bin/env python3
"""Writes the game's pictures as SVG files named by linkage name.

    python3 tools/pictures/generate.py [OUTPUT_DIR]     (default: assets/pictures)

Python 3 standard library only. Files whose names start with demo_ are not ours and are
left alone; every other .svg this script writes is overwritten.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from cast import CAST  # noqa: E402
import figures  # noqa: E402
import rooms  # noqa: E402
import props  # noqa: E402
import vender  # noqa: E402
import effects  # noqa: E402


def pictures():
    """Yields (linkage name, Svg) for every picture."""
    for skin, c in enumerate(CAST):
        yield f"Th_{skin}", figures.photo(c)
        yield f"Fl_{skin}", figures.faller(c)
        yield f"St_{skin}", figures.sitter(c)
        for n in (1, 2, 3):
            yield f"R_{skin}_{n}", figures.face(c, n)
        for n in (1, 2):
            yield f"Fw_{skin}_{n}", figures.walker(c, n, back=False)
            yield f"Bk_{skin}_{n}", figures.walker(c, n, back=True)
    for room in range(1, 7):
        yield f"Haikei_{room}", rooms.background(room)
        yield f"Front_{room}", rooms.counter(room)
        yield f"Chair_{room}", rooms.chair(room)
        yield f"RoomImg_{room}", rooms.room_card(room)
        for n in range(4):
            yield f"hole_{room}_{n}", rooms.trap_door(room, n)
    yield from props.all_props()
    yield from vender.all_vender()
    yield from effects.all_effects()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets",
                                                               "pictures")
    os.makedirs(out, exist_ok=True)
    count = 0
    for name, svg in pictures():
        assert not name.startswith("demo_")
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())
        count += 1
    print(f"wrote {count} pictures to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
