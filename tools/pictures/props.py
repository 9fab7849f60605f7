"""Everything that is not a seeker or a room: genre icons, phone-call pictures, register and
book pages, the duel's cards and the own-app list's pictures. Nothing here carries words:
pictures never hold text, so numbers on cards are drawn as strokes."""

from svg import Svg, OUTLINE, shade
from figures import bust

GENRE_COLOURS = {0: "#8a8a96", 1: "#5a6ad8", 2: "#e0702a", 3: "#3a2440"}


# --- genre icons, 48 x 48 ---------------------------------------------------------------------


def genre_icon(g):
    s = Svg(48, 48)
    col = GENRE_COLOURS[g]
    s.circle(24, 24, 21.5, s.two_tone(col), width=1.0)
    s.circle(24, 24, 17, "none", outline=shade(col, 1.35), width=0.6)
    if g == 0:  # unknown: a question mark
        s.path("M17,18 C17,10 31,10 31,18 C31,23 24,23 24,29", outline="#ffffff", width=1.8)
        s.circle(24, 35, 2.4, "#ffffff", outline=False)
    elif g == 1:  # mental: a thinking head's spark
        s.path("M24,10 C31,10 35,15 35,21 C35,26 31,28 30,32 L18,32 C17,28 13,26 13,21 "
               "C13,15 17,10 24,10 Z", "#fff3a0", width=0.9)
        s.rect(18, 32, 12, 5, "#d8d8e0", rx=1.5, width=0.7)
        s.path("M20,22 L23,26 L26,18 L28,22", outline=OUTLINE, width=0.8)
    elif g == 2:  # vital: a flexed arm
        s.path("M12,34 C12,26 16,22 20,22 L22,14 C22,10 28,10 28,14 L27,22 C34,20 38,26 36,32 "
               "C34,37 16,38 12,34 Z", "#f6c79a", width=0.9)
        s.path("M24,27 C27,25 31,26 32,29", outline=OUTLINE, width=0.7)
    elif g == 3:  # black: a dark heart with horns
        s.path("M16,15 L14,8 L20,13 Z M32,15 L34,8 L28,13 Z", "#c83a3a", width=0.7)
        s.path("M24,36 C14,29 11,24 11,20 C11,15 15,13 18,13 C21,13 23,15 24,17 C25,15 27,13 30,13 "
               "C33,13 37,15 37,20 C37,24 34,29 24,36 Z", "#120c16", outline="#c83a3a", width=0.9)
    return s


# --- phone-call pictures, 180 x 180 -----------------------------------------------------------

CALLERS = {
    (1, 1): dict(name="manager", skin="light", hair=("sidepart", "#3a3030"),
                 top=("suit", "#3f5a8a", "#ffffff"), bottom="#333", shoes="#222",
                 extras=dict(glasses="square", tie="#3a9a5a"), build=1.05),
    (1, 2): dict(name="hr", skin="pale", hair=("bob", "#6a3a22"),
                 top=("blazer", "#7a4a8a", "#ffffff"), bottom="#333", shoes="#222",
                 extras=dict(lashes=True, lipstick="#d0506a", earrings="#ffd700"), build=0.92),
    (1, 3): dict(name="senior", skin="warm", hair=("baldsides", "#8a8a8a"),
                 top=("suit", "#2a2a30", "#ffffff"), bottom="#333", shoes="#222",
                 extras=dict(glasses="round", tie="#8a2a2a", mustache="#8a8a8a"), build=1.1),
    (2, 1): dict(name="foreman", skin="tan", hair=("short", "#2a2020"),
                 top=("vest", "#5a6a7a", "#f5c518"), bottom="#333", shoes="#222",
                 extras=dict(hat="hard", mustache="#2a2020"), build=1.15),
    (2, 2): dict(name="fisher", skin="brown", hair=("short", "#3a2a20"),
                 top=("flannel", "#2f5f8f", "#f4f4f4"), bottom="#333", shoes="#222",
                 extras=dict(hat="beanie", hatcolour="#c83a3a", beard="#3a2a20"), build=1.1),
    (2, 3): dict(name="coach", skin="tan", hair=("buzz", "#c0c0c0"),
                 top=("track", "#c83a3a", "#ffffff"), bottom="#333", shoes="#222",
                 extras=dict(), build=1.2),
    (3, 1): dict(name="shady", skin="light", hair=("slick", "#1a1a1a"),
                 top=("leather", "#3a2a3a", "#6a2a4a"), bottom="#333", shoes="#222",
                 extras=dict(glasses="sun"), build=1.0),
    (3, 2): dict(name="boss", skin="warm", hair=("buzz", "#1a1a1a"),
                 top=("whitesuit", "#1e1e24", "#c83a3a"), bottom="#333", shoes="#222",
                 extras=dict(scar=True, chain="#e6b422", tie="#c83a3a"), build=1.2),
    (3, 3): dict(name="kingpin", skin="pale", hair=("slick", "#e8e8e8"),
                 top=("whitesuit", "#4a1a2a", "#e6b422"), bottom="#333", shoes="#222",
                 extras=dict(glasses="sun", chain="#e6b422", mustache="#e8e8e8"), build=1.15),
}

BACKDROPS = {1: ("#8fa0f0", "#3a46a0"), 2: ("#f6b070", "#a04a1a"), 3: ("#7a3a5a", "#1a0c16")}


def phone_picture(g, n):
    s = Svg(180, 180)
    light, dark = BACKDROPS[g]
    s.rect(1.5, 1.5, 177, 177, s.gradient([(0, light), (1, dark)]), rx=10, width=1.0)
    for i in range(n):  # the higher the picture number, the grander the caller's frame
        s.rect(6 + i * 4, 6 + i * 4, 168 - i * 8, 168 - i * 8, "none", rx=8,
               outline="#ffd76a" if g != 3 else "#c83a3a", width=0.7, opacity=0.8)
    c = CALLERS[(g, n)]
    bust(s, c, 90, 84, 0.78, "pleased" if g != 3 else "calm")
    # the handset at the caller's ear
    s.path("M134,70 C148,84 144,110 126,122", outline=OUTLINE, width=4.2)
    s.path("M134,70 C148,84 144,110 126,122", outline="#3a3a44", width=2.4)
    s.ellipse(132, 70, 8, 11, "#3a3a44", width=1.0)
    s.ellipse(125, 122, 9, 7, "#3a3a44", width=1.0)
    for k, y in enumerate((40, 30, 20)):
        s.path(f"M{152 + k * 6},{60 - k * 4} Q{160 + k * 8},{y + 30} {152 + k * 6},{y + 56}",
               outline="#ffffff", width=0.9, opacity=0.7)
    s.rect(1.5, 1.5, 177, 177, "none", rx=10, width=1.0)
    return s


# --- register and book pages, 320 x 720 -------------------------------------------------------

PAGE_W, PAGE_H = 320, 720
SLOT_TOP, SLOT_STEP, SLOT_H = 24, 172, 160


def _paper(s, col="#f4ecd8"):
    s.rect(1.5, 1.5, PAGE_W - 3, PAGE_H - 3, s.gradient([(0, col), (1, shade(col, 0.9))], 0, 0,
                                                       1, 0), rx=6, width=1.0)


def _cover(s, col, emblem, back=False):
    s.rect(1.5, 1.5, PAGE_W - 3, PAGE_H - 3, s.two_tone(col, at=0.8), rx=10, width=1.0)
    s.rect(14, 14, PAGE_W - 28, PAGE_H - 28, "none", rx=8, outline="#e6c35a", width=1.0)
    if back:
        s.circle(160, 620, 16, "none", outline="#e6c35a", width=0.8)
        return
    s.rect(14, 14, 22, PAGE_H - 28, shade(col, 0.8), rx=4, outline=False)
    s.rect(70, 160, 180, 120, shade(col, 0.85), rx=8, outline="#e6c35a", width=0.9)
    emblem(s)
    for y in (380, 410):
        s.line(90, y, 230, y, "#e6c35a", 0.8, opacity=0.8)


def _register_emblem(s):
    # a person's silhouette: the register of job seekers
    s.circle(160, 205, 22, "#e6c35a", width=0.8)
    s.path("M120,272 C120,240 200,240 200,272 Z", "#e6c35a", width=0.8)


def _book_emblem(s):
    # a building: the book of companies
    s.rect(130, 178, 60, 94, "#e6c35a", width=0.8)
    for y in (190, 212, 234):
        for x in (140, 164):
            s.rect(x, y, 14, 12, "#7a2a30", outline=False)


def register_page(n):
    s = Svg(PAGE_W, PAGE_H)
    if n == 0:
        _cover(s, "#2c4a6e", _register_emblem)
    elif n == 99:
        _cover(s, "#2c4a6e", None, back=True)
    elif n == 98:
        _paper(s)
        s.rect(PAGE_W - 30, 20, 10, PAGE_H - 40, "#e8dcc0", rx=4, outline=False)
    else:  # a data page with four seeker slots
        _paper(s)
        for i in range(4):
            y = SLOT_TOP + i * SLOT_STEP
            s.rect(12, y, PAGE_W - 24, SLOT_H, "#fbf6ea", rx=8, outline="#b8a888", width=0.9)
            s.rect(16, y + 26, 94, 112, "#e8e0cc", rx=4, outline="#b8a888", width=0.7)
            s.rect(18, y + 4, PAGE_W - 36, 18, "#e6dcc4", rx=4, outline=False)
            for ly in (y + 60, y + 96, y + 132):
                s.line(122, ly, PAGE_W - 22, ly, "#c8b898", 0.6)
            s.rect(PAGE_W - 64, y + 26, 48, 48, "none", rx=24, outline="#c8b898", width=0.6)
    return s


def book_page(n):
    s = Svg(PAGE_W, PAGE_H)
    if n == 0:
        _cover(s, "#6e2a30", _book_emblem)
    elif n == 99:
        _cover(s, "#6e2a30", None, back=True)
    elif n == 98:
        _paper(s, "#f2eee4")
    else:
        _paper(s, "#f2eee4")
        rows = 3 if n == 1 else 2
        step = (PAGE_H - 48) / rows
        for i in range(rows):
            y = 24 + i * step
            s.rect(14, y, PAGE_W - 28, step - 16, "#fbf8f0", rx=8, outline="#b0a898", width=0.9)
            s.rect(20, y + 8, 60, 60, "#e8e2d4", rx=6, outline="#b0a898", width=0.7)
            for ly in range(int(y + 40), int(y + step - 24), 28):
                s.line(92, ly, PAGE_W - 24, ly, "#c8c0b0", 0.6)
    return s


# --- cards, 140 x 196 -------------------------------------------------------------------------

CARD_W, CARD_H = 140, 196

# Numerals drawn as strokes in a 24 x 40 box (y down), shaped as printed on playing cards: a 1
# with its flag and foot, a 4 closed at the top, open curves on 2, 3, 5, 6 and 9. Turned
# upside down none of them reads as another numeral (no 4 as "h", no 10 as "01"), except 6
# and 9, which carry a bar under their foot as on pool balls, so the bar shows which way up
# they stand.
GLYPHS = {
    "0": "M12,2 C5,2 2,10 2,20 C2,30 5,38 12,38 C19,38 22,30 22,20 C22,10 19,2 12,2 Z",
    "1": "M5,9 L13,2 L13,38 M5,38 L21,38",
    "2": "M3,10 C3,5 7,2 12,2 C17,2 21,5 21,11 C21,18 14,24 3,38 L22,38",
    "3": "M3,6 C5,3.5 8,2 12,2 C17,2 21,5 21,10 C21,15.5 17,19 10,19 C17,19 22,22.5 22,29 "
         "C22,35 17,38 12,38 C8,38 4,36.5 2,33.5",
    "4": "M16,38 L16,2 L2,27 L23,27",
    "5": "M20,2 L5,2 L3,18 C6,16 9,15 12,15 C18,15 22,19 22,26 C22,33 17,38 11.5,38 "
         "C7.5,38 4.5,36.5 2,34",
    "6": "M19,4.5 C17,2.8 15,2 12,2 C6,2 2,9 2,21 C2,32 6,38 12,38 C18,38 22,34 22,27 "
         "C22,20 18,16 12,16 C7,16 3,19 2,24",
    "7": "M2,2 L22,2 C15,12 10.5,24 9.5,38",
    "8": "M12,19 C7,19 3.5,16 3.5,10.5 C3.5,5 7,2 12,2 C17,2 20.5,5 20.5,10.5 C20.5,16 17,19 "
         "12,19 C6,19 2,23 2,28.5 C2,34 6,38 12,38 C18,38 22,34 22,28.5 C22,23 18,19 12,19 Z",
    "9": "M5,35.5 C7,37.2 9,38 12,38 C18,38 22,31 22,19 C22,8 18,2 12,2 C6,2 2,6 2,13 "
         "C2,20 6,24 12,24 C17,24 21,21 22,16",
}
UNDERLINED = {"6", "9"}
UNDERLINE = "M4,45 L20,45"
DIGIT_ADVANCE = 30


def _number(s, text, x, y, scale, col, width):
    """Draw a number in stroke numerals; (x, y) is the top-left of the first numeral's box."""
    s.push(f"translate({x:.2f},{y:.2f}) scale({scale:.3f})", scale)
    for i, ch in enumerate(text):
        d = GLYPHS[ch] + (" " + UNDERLINE if text in UNDERLINED else "")
        s.push(f"translate({i * DIGIT_ADVANCE},0)")
        s.path(d, outline=col, width=width)
        s.pop()
    s.pop()


def _number_width(text, scale):
    return ((len(text) - 1) * DIGIT_ADVANCE + 24) * scale


def _pip(s, x, y, r, col):
    s.path(f"M{x},{y - r} L{x + r * 0.75},{y} L{x},{y + r} L{x - r * 0.75},{y} Z", col,
           width=0.8)


def card(value):
    s = Svg(CARD_W, CARD_H)
    s.rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, s.gradient([(0, "#ffffff"), (1, "#ece6d8")]),
           rx=10, width=1.0)
    if value == 0:  # the joker
        s.rect(10, 10, CARD_W - 20, CARD_H - 20, "none", rx=8, outline="#8a3ab0", width=0.8)
        s.path("M70,40 L48,96 L92,96 Z", "#c83a3a", width=0.9)
        s.path("M48,96 C30,80 28,56 40,46 L58,92 Z", "#3a8a4a", width=0.9)
        s.path("M92,96 C110,80 112,56 100,46 L82,92 Z", "#e6b422", width=0.9)
        for x, y in ((70, 38), (38, 44), (102, 44)):
            s.circle(x, y, 6, "#e6b422", width=0.8)
        s.circle(70, 118, 24, "#fbe3d3", width=1.0)
        s.path("M58,124 Q70,136 82,124", width=1.0)
        s.circle(62, 112, 3, OUTLINE, outline=False)
        s.circle(78, 112, 3, OUTLINE, outline=False)
        s.circle(70, 119, 4, "#c83a3a", width=0.6)
        for x in (24, 116):
            for y in (26, 170):
                s.path(f"M{x},{y - 8} L{x + 2.5},{y - 2.5} L{x + 8},{y} L{x + 2.5},{y + 2.5} "
                       f"L{x},{y + 8} L{x - 2.5},{y + 2.5} L{x - 8},{y} L{x - 2.5},{y - 2.5} Z",
                       "#8a3ab0", outline=False)
        return s
    col = "#c8303a" if value % 2 else "#26304a"
    text = str(value)
    big = 1.9 if len(text) == 1 else 1.5
    w = _number_width(text, big)
    _number(s, text, (CARD_W - w) / 2, 46, big, col, 2.0)
    # the corner indexes: top left, and the same turned half round in the bottom right, so
    # the card reads from either end as a card player expects
    _number(s, text, 12, 12, 0.58, col, 1.25)
    s.push(f"rotate(180 {CARD_W / 2} {CARD_H / 2})")
    _number(s, text, 12, 12, 0.58, col, 1.25)
    s.pop()
    # one pip below the number
    _pip(s, 70, 155, 14, col)
    s.rect(10, 10, CARD_W - 20, CARD_H - 20, "none", rx=8, outline=shade(col, 1.6), width=0.6)
    return s


def card_back():
    s = Svg(CARD_W, CARD_H)
    s.rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, "#1f2a5a", rx=10, width=1.0)
    s.rect(10, 10, CARD_W - 20, CARD_H - 20, s.gradient([(0, "#2c3c7a"), (1, "#1a2250")]),
           rx=6, outline="#e6c35a", width=0.9)
    for y in range(22, CARD_H - 14, 20):
        for x in range(22, CARD_W - 14, 20):
            _pip(s, x, y, 6, "#3a4c9a")
    s.circle(70, 98, 26, "#1f2a5a", outline="#e6c35a", width=0.9)
    _pip(s, 70, 98, 16, "#e6c35a")
    return s


def duel_table():
    """The card duel's felt table: the stage and 100 more above and below it, shown at y -100."""
    s = Svg(640, 1160)
    s.rect(0, 0, 640, 1160, "#0f3328", outline=False)
    s.ellipse(320, 600, 480, 360, "#15443a", outline="#1e5a4b", width=2.4)
    return s


def duel_score_strip():
    """The duel's strip of fourteen card slots, joker first; the values are texts laid over it."""
    s = Svg(576, 64)
    s.rect(1, 1, 574, 62, "#101c2e", rx=14, outline="#3c6e8c", width=0.8, opacity=0.75)
    for i in range(14):
        s.rect(10 + i * 40, 10, 32, 44, "#e8b33c" if i == 0 else "#f4f1e8", rx=6, width=0.8)
    return s


# --- own-app list -----------------------------------------------------------------------------


def wall_background():
    s = Svg(640, 960)
    s.rect(0, 0, 640, 960, s.gradient([(0, "#1a2444"), (1, "#0c1226")]), outline=False)
    for row in range(12):
        for col in range(6):
            x = 24 + col * 104 + (52 if row % 2 else 0)
            y = 30 + row * 80
            if x < 620:
                s.rect(x, y, 44, 44, "#2a3a6a", rx=12, outline=False, opacity=0.35)
    s.rect(0, 0, 640, 960, "none", outline="#e6c35a", width=2.0)
    return s


def wall_close():
    s = Svg(80, 80)
    s.circle(40, 40, 36, s.two_tone("#c8303a"), width=1.2)
    s.circle(40, 40, 30, "none", outline="#ffffff", width=0.8, opacity=0.6)
    s.path("M27,27 L53,53 M53,27 L27,53", outline="#ffffff", width=2.4)
    return s


def wall_header():
    s = Svg(640, 100)
    s.rect(1.5, 1.5, 637, 97, s.gradient([(0, "#2c8a8a"), (1, "#175a66")]), rx=12, width=1.0)
    s.rect(8, 8, 624, 84, "none", rx=8, outline="#e6c35a", width=0.9)
    # a grid of app tiles at the left: "our other games"
    for i, colr in enumerate(("#e6c35a", "#c8303a", "#5a6ad8", "#3a9a5a")):
        x = 30 + (i % 2) * 34
        y = 16 + (i // 2) * 34
        s.rect(x, y, 28, 28, colr, rx=8, width=0.9)
    for x, y, r in ((200, 30, 8), (560, 64, 10), (420, 26, 6), (320, 70, 5)):
        s.path(f"M{x},{y - r} L{x + r * 0.3},{y - r * 0.3} L{x + r},{y} L{x + r * 0.3},"
               f"{y + r * 0.3} L{x},{y + r} L{x - r * 0.3},{y + r * 0.3} L{x - r},{y} "
               f"L{x - r * 0.3},{y - r * 0.3} Z", "#fff6d6", outline=False)
    return s


def all_props():
    for g in range(4):
        yield f"Gyoshu_{g}", genre_icon(g)
    for g in (1, 2, 3):
        for n in (1, 2, 3):
            yield f"PHONE_{g}_{n}", phone_picture(g, n)
    for n in (0, 1, 98, 99):
        yield f"CL_{n}", register_page(n)
    for n in (0, 1, 2, 98, 99):
        yield f"B_{n}", book_page(n)
    for v in range(14):
        yield f"Card_{v}", card(v)
    yield "Reverse", card_back()
    yield "highlow_felt", duel_table()
    yield "highlow_strip", duel_score_strip()
    yield "wallHaikei", wall_background()
    yield "wallClose", wall_close()
    yield "wallHeaderJisha", wall_header()
