"""The front desk's vending machine and its coins."""

from svg import Svg, shade


def machine():
    """130 x 240: a red drinks machine seen from the front, standing on its bottom edge. The
    coin return sits at (54, 144), the take-out flap across 170 to 190."""
    s = Svg(130, 240)
    red = "#b8323a"
    s.rect(4, 6, 122, 232, s.two_tone(red, at=0.78), rx=8, width=1.0)
    s.rect(4, 6, 122, 14, shade(red, 0.8), rx=6, outline=False)
    # the glass with three rows of bottles and cans
    s.rect(14, 24, 102, 92, "#1c2a3c", rx=4, width=0.9)
    cols = ("#e8c040", "#4aa0d8", "#e06a3a", "#7ac05a", "#d8d8e0")
    for row in range(3):
        y = 28 + row * 29
        s.rect(18, y + 24, 94, 3, "#8a96a8", outline=False)
        for i in range(5):
            x = 22 + i * 18
            c = cols[(i + row) % len(cols)]
            s.rect(x, y + 5, 12, 19, s.two_tone(c), rx=3, width=0.6)
            s.rect(x + 3, y + 1, 6, 5, shade(c, 0.75), rx=1, width=0.5)
    s.rect(16, 26, 18, 88, "#ffffff", outline=False, opacity=0.12)
    # the buttons under the glass
    for i in range(6):
        s.rect(18 + i * 16, 120, 10, 6, "#f4e6a0", rx=2, width=0.5)
    # the coin return, where the coins come out, and the coin slot
    s.rect(38, 134, 32, 20, "#2b2233", rx=3, width=0.7)
    s.rect(42, 138, 24, 9, "#4a4a52", rx=2, outline=False)
    s.rect(92, 130, 22, 28, "#d8d8dc", rx=3, width=0.7)
    s.rect(101, 136, 4, 14, "#2b2233", rx=1, outline=False)
    # the take-out flap and the kick plate
    s.rect(14, 170, 102, 20, "#2b2233", rx=3, width=0.7)
    s.rect(18, 173, 94, 8, "#5a5a64", rx=2, outline=False)
    s.rect(14, 200, 102, 28, shade(red, 0.7), rx=3, width=0.6)
    for i in range(4):
        s.line(24 + i * 26, 206, 36 + i * 26, 222, "#ffffff", width=0.5, opacity=0.3)
    return s


def _coin(s, cx, cy, r, tilt=0.42):
    gold = "#e6b83a"
    s.ellipse(cx, cy + r * tilt * 0.35, r, r * tilt, shade(gold, 0.7), width=0.7)
    s.ellipse(cx, cy, r, r * tilt, s.two_tone(gold, at=0.6), width=0.7)
    s.ellipse(cx, cy, r * 0.68, r * 0.68 * tilt, "none", outline="#fff2b0", width=0.5)


def coin_regular():
    """28 x 28: one coin, face on, centred."""
    s = Svg(28, 28)
    gold = "#e6b83a"
    s.circle(14, 14, 12, s.two_tone(gold, at=0.62), width=0.8)
    s.circle(14, 14, 8.5, "none", outline="#fff2b0", width=0.5)
    # a yen mark in strokes: a Y with two bars
    s.path("M10,8.5 L14,14 L18,8.5 M14,14 L14,20 M10.5,14.5 L17.5,14.5 M10.5,17.5 L17.5,17.5",
           outline="#8a5a10", width=0.6)
    return s


def coin_big():
    """52 x 40: a heap of coins, its bottom edge on the floor, centred on x 26."""
    s = Svg(52, 40)
    for cx, cy in ((14, 31), (38, 31), (26, 33), (20, 24), (33, 24), (26, 16)):
        _coin(s, cx, cy, 11)
    s.path("M26,4 L27.5,8 L31.5,9.5 L27.5,11 L26,15 L24.5,11 L20.5,9.5 L24.5,8 Z", "#fffbe0",
           outline=False)
    return s


def all_vender():
    yield "vender_machine", machine()
    yield "coin_reg", coin_regular()
    yield "coin_big", coin_big()
