"""The pieces of the canned effects: confetti slips, a wad of bills, one bill."""

from svg import Svg, shade

# Bright enough to read against the dim office and the dark dialogs.
CONFETTI = ("#e8413c", "#f2c230", "#3f8fe0", "#4cc26a", "#f07ac0", "#9a6ae0")
BILL = "#6fbf7e"


def confetti(colour):
    """34 x 28: a paper slip with a slight curl, centred on (17, 14), where it turns."""
    s = Svg(34, 28, stroke=1.2)
    s.polygon([(3, 6), (31, 3), (31, 22), (3, 25)], s.two_tone(colour, at=0.55, dark=0.78))
    # the curl: a lighter band across the slip
    s.polygon([(12, 5), (19, 4.4), (19, 23.6), (12, 24.2)], shade(colour, 1.3), outline=False,
              opacity=0.6)
    return s


def _bill(s, x, y, w, h, tone=1.0):
    """One note lying flat: the paper, its frame, the portrait oval and the value corners."""
    c = shade(BILL, tone)
    s.rect(x, y, w, h, s.two_tone(c, at=0.62), rx=2, width=0.8)
    s.rect(x + 3, y + 3, w - 6, h - 6, "none", rx=1, outline=shade(c, 0.7), width=0.5)
    s.ellipse(x + w * 0.68, y + h / 2, h * 0.26, h * 0.32, shade(c, 1.25), outline=shade(c, 0.7),
              width=0.5)
    s.circle(x + w * 0.2, y + h / 2, h * 0.16, shade(c, 0.78), outline=False)


def wad():
    """88 x 56: a thick wad of notes under a paper band. The effect places it with its
    top-left at (-50, -45) of its own pivot space, so the pivot (-6.05, -17.35) is its middle."""
    s = Svg(88, 56, stroke=1.6)
    for i, (dx, dy) in enumerate(((6, 16), (4, 11), (2, 6))):
        _bill(s, dx, dy, 78, 34, tone=0.8 + 0.1 * i)
    _bill(s, 0, 2, 78, 34, tone=1.05)
    # the paper band round the middle
    s.rect(30, 0, 12, 52, s.two_tone("#f2e6c0", at=0.6), rx=1, width=0.8)
    return s


def bill():
    """44 x 24: one note, placed at (0, 8) so that it turns about (22, 20), its middle."""
    s = Svg(44, 24, stroke=1.2)
    _bill(s, 1, 1, 42, 22)
    return s


def all_effects():
    for i, colour in enumerate(CONFETTI, start=1):
        yield f"fx_confetti_{i}", confetti(colour)
    yield "fx_billwad", wad()
    yield "fx_bill", bill()
