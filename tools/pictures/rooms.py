"""The six rooms of the agency, from a shabby back-street office (1) to a glittering tower
lobby (6): front-desk background, counter, waiting chair, the renovation shop's picture and
the trap door's four frames."""

from svg import Svg, OUTLINE, shade

W, H = 640, 960
HORIZON = 430  # where the back wall meets the floor
# The background reaches this far above and below the stage, so the bands of a taller phone
# (up to 88 each at 640 x 1136) show the room, not an empty strip.
BLEED = 100
TOP, BOTTOM = -BLEED, H + BLEED

ROOMS = {
    1: dict(wall="#27454a", wall2="#1d3338", trim="#3a2f27", floor="#6b5440", floor2="#54412f",
            counter="#8a6a48", counter_top="#a8855c", chair="#7a8088", light="#e8d27a"),
    2: dict(wall="#26385a", wall2="#1c2a45", trim="#4a5670", floor="#545a68", floor2="#434855",
            counter="#5c6678", counter_top="#8a94a6", chair="#3f6fa8", light="#eef3ff"),
    3: dict(wall="#1f4f5c", wall2="#173b45", trim="#2c6a78", floor="#34405e", floor2="#29324b",
            counter="#2f5866", counter_top="#d8dde2", chair="#2a2f3a", light="#dff6ff"),
    4: dict(wall="#4a2f2a", wall2="#3a2320", trim="#7a5030", floor="#7a2a30", floor2="#5e2026",
            counter="#6b4428", counter_top="#9a6a40", chair="#8a2a34", light="#ffd68a"),
    5: dict(wall="#2a2440", wall2="#201b33", trim="#c9a24a", floor="#c4bcab", floor2="#9c9482",
            counter="#e8e2d4", counter_top="#c9a24a", chair="#5a2a6a", light="#fff0c0"),
    6: dict(wall="#161330", wall2="#0e0c22", trim="#e6c35a", floor="#2a2450", floor2="#1e1a3c",
            counter="#1e1a3c", counter_top="#e6c35a", chair="#c9a24a", light="#fff6d6"),
}


# --- the background --------------------------------------------------------------------------


def _floor_fill(s, p, top, height):
    # the shading ends at the stage's bottom edge; the bleed below keeps the last colour
    at_edge = (H - HORIZON) / (BOTTOM - HORIZON)
    s.rect(0, top, W, height,
           s.gradient([(0, p["floor2"]), (at_edge, p["floor"]), (1, p["floor"])]), outline=False)


def _wall_fill(s, p, top, height):
    # the shading starts at the stage's top edge; the bleed above keeps the first colour
    def at(y):
        return (y - TOP) / (HORIZON - TOP)

    s.rect(0, top, W, height,
           s.gradient([(0, p["wall2"]), (at(0), p["wall2"]), (at(0.8 * HORIZON), p["wall"]),
                       (1, shade(p["wall"], 0.8))]), outline=False)


def _floor(s, r, p, fill=True):
    if fill:
        _floor_fill(s, p, HORIZON, BOTTOM - HORIZON)
    vx, vy = W / 2, HORIZON - 520

    def seam(x0, width, opacity):
        """A seam from the horizon to x0 at the stage's bottom edge, on to the picture's."""
        t = (HORIZON - vy) / (H - vy)
        end = (BOTTOM - vy) / (H - vy)
        s.line(vx + (x0 - vx) * t, HORIZON, vx + (x0 - vx) * end, BOTTOM,
               shade(p["floor2"], 0.8), width, opacity=opacity)

    if r in (1, 4):  # boards / carpet seams running away from us
        for i in range(-8, 9):
            seam(vx + i * 90, 0.8 if r == 1 else 0.4, 0.6)
    if r in (2, 3, 5, 6):  # tiles
        for i in range(-8, 9):
            seam(vx + i * 110, 0.6, 0.5)
        y, step = HORIZON + 14, 18
        while y < BOTTOM:
            s.line(0, y, W, y, shade(p["floor2"], 0.8), 0.6, opacity=0.5)
            step *= 1.32
            y += step
    if r == 5:  # marble sheen
        s.ellipse(320, 700, 260, 90, "#ffffff", outline=False, opacity=0.18)
    if r == 6:
        s.ellipse(320, 720, 280, 110, "#e6c35a", outline=False, opacity=0.08)
        s.rect(0, HORIZON, W, 6, p["trim"], outline=False, opacity=0.8)
    if r == 4:  # a rug in front of the counter
        s.path("M150,600 L490,600 L560,820 L80,820 Z", "#c89a4a", width=1.0, opacity=0.5)
    if r == 1:  # stains
        for cx, cy, rx in ((120, 620, 50), (470, 760, 70), (300, 880, 40)):
            s.ellipse(cx, cy, rx, rx * 0.35, "#2a1e14", outline=False, opacity=0.25)


def _wall(s, r, p, fill=True):
    if fill:
        _wall_fill(s, p, TOP, HORIZON - TOP)
    # skirting and wainscot
    if r >= 3:
        s.rect(0, HORIZON - 130, W, 130, shade(p["wall"], 0.82), outline=False)
        s.rect(0, HORIZON - 134, W, 6, p["trim"], outline=False)
    s.rect(0, HORIZON - 14, W, 14, p["trim"], outline=False)


def _window_sky(s, x, y, w, h):
    s.rect(x, y, w, h, s.gradient([(0, "#0b1030"), (1, "#2a2a5a")]), width=1.0)


def _window(s, x, y, w, h, frame, city=True, count=2, sky=True):
    if sky:
        _window_sky(s, x, y, w, h)
    if city:
        bx = x + 4
        import random
        rnd = random.Random(x * 7 + y)
        while bx < x + w - 6:
            bw = rnd.randint(14, 30)
            bh = rnd.randint(int(h * 0.3), int(h * 0.85))
            bw = min(bw, x + w - 4 - bx)
            s.rect(bx, y + h - bh, bw, bh, "#151a3a", outline=False)
            for wy in range(int(y + h - bh + 6), int(y + h - 4), 10):
                for wx in range(int(bx + 3), int(bx + bw - 3), 7):
                    if rnd.random() < 0.35:
                        s.rect(wx, wy, 3, 4, "#f6d77a", outline=False, opacity=0.85)
            bx += bw + 2
    for i in range(1, count):
        s.rect(x + w * i / count - 3, y, 6, h, frame, width=0.8)
    s.rect(x, y, w, h, "none", width=1.0)
    s.rect(x - 4, y - 4, w + 8, h + 8, "none", outline=frame, width=2.4)


def _lamp_bulb(s, x, y, p):
    s.line(x, 0, x, y - 14, OUTLINE, 1.0)
    s.ellipse(x, y, 40, 26, p["light"], outline=False, opacity=0.18)
    s.circle(x, y, 12, p["light"], width=1.0)


def _frame_pic(s, x, y, w, h, frame, kind):
    s.rect(x, y, w, h, frame, width=1.0)
    s.rect(x + 6, y + 6, w - 12, h - 12, "#2a3a5a", width=0.8)
    if kind == "hills":
        s.path(f"M{x + 6},{y + h - 6} L{x + w * 0.35},{y + h * 0.45} L{x + w * 0.55},"
               f"{y + h * 0.7} L{x + w * 0.75},{y + h * 0.35} L{x + w - 6},{y + h - 6} Z",
               "#4a8a5a", width=0.8)
        s.circle(x + w * 0.25, y + h * 0.3, 7, "#f6d77a", width=0.6)
    else:
        s.circle(x + w / 2, y + h / 2, min(w, h) * 0.28, "#c8404a", width=0.8)


def _plant(s, x, y, big=False):
    k = 1.4 if big else 1.0
    for a, l in ((-40, 60), (-15, 75), (10, 80), (35, 62), (-60, 45), (60, 48)):
        import math
        dx = math.sin(math.radians(a)) * l * k
        dy = -math.cos(math.radians(a)) * l * k
        s.path(f"M{x},{y} Q{x + dx * 0.2},{y + dy * 0.6} {x + dx},{y + dy} "
               f"Q{x + dx * 0.7},{y + dy * 0.5} {x},{y} Z", "#3f8a4a", width=0.9)
    s.path(f"M{x - 22 * k},{y} L{x + 22 * k},{y} L{x + 16 * k},{y + 40 * k} "
           f"L{x - 16 * k},{y + 40 * k} Z", s.two_tone("#a0603a"), width=1.0)


def _clock(s, x, y, rad, rim):
    s.circle(x, y, rad, "#f4f0e4", outline=rim, width=2.0)
    s.circle(x, y, rad, "none", width=1.0)
    s.line(x, y, x, y - rad * 0.7, OUTLINE, 1.2)
    s.line(x, y, x + rad * 0.5, y + rad * 0.1, OUTLINE, 1.2)


def _chandelier(s, x, y, p, big=False):
    k = 1.4 if big else 1.0
    s.line(x, 0, x, y - 20 * k, p["trim"], 1.2)
    s.ellipse(x, y + 10 * k, 120 * k, 50 * k, p["light"], outline=False, opacity=0.12)
    s.path(f"M{x - 60 * k},{y} C{x - 40 * k},{y + 30 * k} {x + 40 * k},{y + 30 * k} "
           f"{x + 60 * k},{y} Z", p["trim"], width=1.0)
    for i in range(-3, 4):
        cx = x + i * 17 * k
        cy = y + 26 * k - abs(i) * 5 * k
        s.path(f"M{cx},{cy} L{cx + 4 * k},{cy + 10 * k} L{cx},{cy + 20 * k} "
               f"L{cx - 4 * k},{cy + 10 * k} Z", "#ffffff", width=0.6)
    for i in (-2, 0, 2):
        s.circle(x + i * 25 * k, y - 6 * k, 6 * k, p["light"], width=0.7)


def _sparkles(s, pts, col):
    for x, y, r in pts:
        s.path(f"M{x},{y - r} L{x + r * 0.25},{y - r * 0.25} L{x + r},{y} "
               f"L{x + r * 0.25},{y + r * 0.25} L{x},{y + r} L{x - r * 0.25},{y + r * 0.25} "
               f"L{x - r},{y} L{x - r * 0.25},{y - r * 0.25} Z", col, outline=False,
               opacity=0.9)


def _decor(s, r, p, sky=True):
    """sky False: room 6's window, which reaches above the stage, has had its sky drawn."""
    if r == 1:
        # cracked plaster, a peeling poster, a bare bulb, cardboard boxes
        s.path("M80,140 L100,180 L92,210 L118,260", outline=shade(p["wall2"], 0.7), width=1.0)
        s.path("M540,60 L520,110 L532,150", outline=shade(p["wall2"], 0.7), width=1.0)
        s.path("M420,170 L520,160 L524,290 L430,300 Z", "#c8b890", width=1.0)
        s.path("M430,300 L440,270 L460,296 Z", "#a89870", width=0.8)
        s.rect(444, 186, 64, 40, "#b05040", outline=False, opacity=0.6)
        for y in (240, 254, 268):
            s.line(446, y, 506, y - 2, "#7a6a50", 0.8)
        _lamp_bulb(s, 320, 150, p)
        s.rect(40, 330, 90, 86, s.two_tone("#b08850"), width=1.0)
        s.line(40, 350, 130, 350, "#8a6a3a", 0.8)
        s.rect(60, 276, 70, 56, s.two_tone("#c09a60"), width=1.0)
        s.rect(150, 120, 130, 100, "none", outline="#3a2f27", width=2.0)
        _window(s, 154, 124, 122, 92, "#3a2f27", city=True, count=2)
        s.line(170, 130, 260, 210, "#9ab0c0", 0.8, opacity=0.6)
    elif r == 2:
        s.rect(200, 30, 240, 22, p["light"], rx=4, width=1.0)
        s.ellipse(320, 60, 200, 40, p["light"], outline=False, opacity=0.12)
        _window(s, 60, 110, 180, 150, "#4a5670", count=2)
        _clock(s, 470, 150, 34, "#4a5670")
        _plant(s, 580, 376)
        s.rect(330, 250, 90, 120, s.two_tone("#8a94a6"), width=1.0)  # filing cabinet
        for y in (280, 320, 356):
            s.rect(360, y - 10, 30, 6, "#4a5670", rx=2, width=0.6)
    elif r == 3:
        for x in (80, 260, 440):
            _window(s, x, 80, 140, 180, p["trim"], count=2)
        for x in (150, 490):
            s.rect(x - 80, 14, 160, 14, p["light"], rx=5, width=1.0)
        s.rect(20, 250, 110, 166, s.two_tone("#6a4a30"), width=1.0)  # bookshelf
        for i, y in enumerate((290, 330, 370)):
            s.line(20, y, 130, y, OUTLINE, 1.0)
            for j in range(6):
                s.rect(28 + j * 16, y - 34, 12, 34, ("#c8404a", "#3f6fa8", "#e8b93a",
                                                      "#4a8a5a")[(i + j) % 4], width=0.6)
        _plant(s, 590, 376, big=False)
    elif r == 4:
        for x in range(0, W, 64):  # wood panelling
            s.line(x, 0, x, HORIZON - 134, shade(p["wall"], 0.8), 1.0, opacity=0.7)
        _frame_pic(s, 240, 110, 160, 110, "#c9a24a", "hills")
        for x in (110, 530):
            s.rect(x - 6, 170, 12, 60, "#c9a24a", width=0.8)
            s.ellipse(x, 150, 60, 40, p["light"], outline=False, opacity=0.18)
            s.path(f"M{x - 26},170 L{x + 26},170 L{x + 16},132 L{x - 16},132 Z", "#f4e0b0",
                   width=1.0)
        s.path("M40,416 L40,330 C40,306 200,306 200,330 L200,416 Z", s.two_tone("#8a2a34"),
               width=1.0)  # sofa
        s.rect(30, 350, 24, 66, "#6a1e26", rx=8, width=1.0)
        s.rect(186, 350, 24, 66, "#6a1e26", rx=8, width=1.0)
        _plant(s, 590, 376, big=True)
    elif r == 5:
        _window(s, 60, 40, 520, 230, p["trim"], count=4)
        for x in (30, 610):
            s.rect(x - 18, TOP, 36, HORIZON - 14 - TOP, s.two_tone("#e8e2d4"), width=1.0)
            s.rect(x - 24, 0, 48, 20, p["trim"], width=1.0)
            s.rect(x - 24, HORIZON - 44, 48, 30, p["trim"], width=1.0)
        _chandelier(s, 320, 120, p)
        _plant(s, 110, 376)
        _plant(s, 530, 376)
    elif r == 6:
        _window(s, 0, TOP, W, 290 - TOP, p["trim"], count=5, sky=sky)
        _sparkles(s, [(90, 40, 10), (250, 70, 7), (420, 30, 9), (560, 90, 12), (180, 200, 6),
                      (500, 220, 8)], "#fff6d6")
        for x in (80, 560):
            gold = s.gradient([(0, "#f4d77a"), (0.5, "#c9a24a"), (1, "#8a6a2a")], 0, 0, 1, 0)
            s.rect(x - 22, TOP, 44, HORIZON - 14 - TOP, gold, width=1.0)
        _chandelier(s, 320, 150, p, big=True)
        s.rect(240, 300, 160, 60, "#0e0c22", width=1.0)  # the tower's emblem plate
        s.path("M320,308 L344,330 L320,352 L296,330 Z", p["trim"], width=1.0)
        _plant(s, 170, 376, big=True)
        _plant(s, 470, 376, big=True)


def background(room):
    """The room, 640 x 1160: drawn in stage units and shifted down by BLEED, so whoever shows it
    places it at y -100."""
    p = ROOMS[room]
    s = Svg(W, BOTTOM - TOP)
    # The fills that reach above or below the stage are drawn outside the shifted group: the
    # picture loader lays a gradient out in the shape's own units from 0, so a fill starting
    # above 0 would show a seam at the stage's edge.
    _wall_fill(s, p, 0, HORIZON - TOP)
    if room == 6:
        _window_sky(s, 0, 0, W, 290 - TOP)
    s.push(f"translate(0,{BLEED})")
    _wall(s, room, p, fill=False)
    _decor(s, room, p, sky=room != 6)
    s.pop()
    _floor_fill(s, p, HORIZON - TOP, BOTTOM - HORIZON)
    s.push(f"translate(0,{BLEED})")
    _floor(s, room, p, fill=False)
    # a soft pool of light on the floor in front of the counter
    s.ellipse(320, 640, 300, 120, p["light"], outline=False, opacity=0.07)
    s.pop()
    return s


# --- counter, chair, room card, trap door ---------------------------------------------------


def counter(room):
    """The front desk's counter: 400 x 100, chest-high to a walker; the worktop on top, the
    front panel below."""
    s = Svg(400, 100)
    s.push("scale(1,0.66)")
    _draw_counter(s, room)
    s.pop()
    # a desk bell on the worktop
    s.ellipse(350, 10, 11, 6, "#e6c35a", width=0.8)
    s.circle(350, 4, 2.5, "#e6c35a", width=0.6)
    return s


def _draw_counter(s, room):
    p = ROOMS[room]
    body = p["counter"]
    s.rect(6, 30, 388, 116, s.two_tone(body, "v", at=0.75), rx=6, width=1.0)
    s.rect(2, 14, 396, 24, s.two_tone(p["counter_top"]), rx=6, width=1.0)
    if room == 1:
        for x in (60, 150, 260, 340):
            s.line(x, 40, x + 6, 144, shade(body, 0.75), 0.8)
        s.rect(300, 60, 60, 40, "#c8b890", width=0.9)  # a taped-on paper
    elif room == 2:
        s.rect(30, 50, 340, 80, shade(body, 1.1), rx=4, width=0.9)
    elif room == 3:
        s.rect(6, 96, 388, 12, "#6ad0e0", outline=False, opacity=0.6)
        s.rect(160, 52, 80, 32, shade(body, 1.2), rx=4, width=0.9)
    elif room == 4:
        for x in (24, 118, 212, 306):
            s.rect(x, 48, 70, 86, shade(body, 1.1), rx=4, width=0.9)
    elif room == 5:
        s.rect(6, 124, 388, 8, p["counter_top"], outline=False)
        s.path("M200,52 L230,82 L200,112 L170,82 Z", p["counter_top"], width=0.9)
        s.ellipse(120, 80, 60, 20, "#ffffff", outline=False, opacity=0.25)
    elif room == 6:
        s.rect(6, 40, 388, 6, p["counter_top"], outline=False)
        s.rect(6, 130, 388, 6, p["counter_top"], outline=False)
        for x in (60, 200, 340):
            s.path(f"M{x},60 L{x + 22},88 L{x},116 L{x - 22},88 Z", p["counter_top"],
                   width=0.9)
        _sparkles(s, [(110, 70, 6), (280, 100, 5), (370, 64, 5)], "#fff6d6")



def chair(room):
    """A waiting chair seen from the front, 64 x 84; the seat's front edge is 30 units above
    the bottom."""
    p = ROOMS[room]
    s = Svg(64, 84)
    c = p["chair"]
    if room == 1:  # folding chair
        s.line(14, 50, 8, 82, "#5a6068", 1.6)
        s.line(50, 50, 56, 82, "#5a6068", 1.6)
        s.rect(12, 6, 40, 30, s.two_tone(c), rx=4, width=1.0)
        s.rect(8, 44, 48, 10, s.two_tone(c), rx=3, width=1.0)
    elif room == 2:  # plastic shell chair
        s.line(16, 52, 14, 82, "#4a4a55", 1.4)
        s.line(48, 52, 50, 82, "#4a4a55", 1.4)
        s.path("M10,6 C10,0 54,0 54,6 L54,48 C54,56 10,56 10,48 Z", s.two_tone(c), width=1.0)
        s.rect(6, 44, 52, 12, s.two_tone(shade(c, 0.9)), rx=6, width=1.0)
    elif room == 3:  # office chair on a star base
        s.rect(28, 56, 8, 16, "#3a3a44", width=0.9)
        s.path("M8,80 L32,70 L56,80", outline=OUTLINE, width=1.6)
        for x in (8, 32, 56):
            s.circle(x, 80, 3, "#2a2a30", width=0.6)
        s.rect(10, 2, 44, 40, s.two_tone(c), rx=10, width=1.0)
        s.rect(6, 42, 52, 14, s.two_tone(shade(c, 1.15)), rx=6, width=1.0)
    else:  # padded chairs and armchairs
        legs = "#4a2a1a" if room == 4 else p["trim"] if room == 5 else "#e6c35a"
        s.rect(10, 60, 6, 22, legs, rx=2, width=0.9)
        s.rect(48, 60, 6, 22, legs, rx=2, width=0.9)
        s.path("M8,40 C4,0 60,0 56,40 Z", s.two_tone(c), width=1.0)
        if room >= 5:
            s.rect(2, 30, 12, 32, s.two_tone(shade(c, 0.85)), rx=6, width=1.0)
            s.rect(50, 30, 12, 32, s.two_tone(shade(c, 0.85)), rx=6, width=1.0)
        s.rect(8, 42, 48, 20, s.two_tone(shade(c, 1.12)), rx=8, width=1.0)
        for x in (22, 32, 42):
            s.circle(x, 20, 1.8, shade(c, 0.7), outline=False)
        if room == 6:
            s.path("M32,4 L36,12 L32,20 L28,12 Z", "#fff6d6", width=0.6)
    return s


def room_card(room):
    """The renovation shop's picture of a room: 280 x 200, a slice of the front desk."""
    p = ROOMS[room]
    s = Svg(280, 200)
    k = 280 / W
    s.push(f"translate(0,{-230 * k:.2f}) scale({k:.4f})", k)
    _wall(s, room, p)
    _decor(s, room, p)
    _floor(s, room, p)
    s.push("translate(120,500) scale(1,0.66)")
    _draw_counter(s, room)
    s.pop()
    s.pop()
    s.rect(1.5, 1.5, 277, 197, "none", rx=6, outline=p["trim"] if room >= 4 else OUTLINE,
           width=1.4)
    return s


def trap_door(room, n):
    """The trap door, 180 x 70: 0 closed, 1 and 2 opening, 3 open."""
    p = ROOMS[room]
    s = Svg(180, 70)
    rim = p["trim"] if room >= 4 else "#3a3a40"
    outer = "M22,6 L158,6 L176,64 L4,64 Z"
    s.path(outer, rim, width=1.0)
    pit = "M28,10 L152,10 L168,60 L12,60 Z"
    s.path(pit, s.gradient([(0, "#000000"), (1, "#1c1424")]), width=0.8)
    # two leaves hinged at the sides, folding down into the pit as the door opens
    fold = (1.0, 0.62, 0.3, 0.0)[n]
    leaf = shade(p["floor"], 0.95)
    if fold > 0:
        mid_top, mid_bot = 90, 90
        lt = 28 + (mid_top - 28) * fold
        lb = 12 + (mid_bot - 12) * fold
        s.path(f"M28,10 L{lt:.1f},10 L{lb:.1f},60 L12,60 Z", s.two_tone(leaf), width=0.8)
        rt = 152 - (152 - mid_top) * fold
        rb = 168 - (168 - mid_bot) * fold
        s.path(f"M{rt:.1f},10 L152,10 L168,60 L{rb:.1f},60 Z", s.two_tone(shade(leaf, 0.9)),
               width=0.8)
    if n == 0:
        for x, y in ((40, 22), (140, 22), (34, 48), (146, 48)):
            s.circle(x, y, 2, "#9a9aa2", width=0.5)
    if n == 3:
        s.ellipse(90, 40, 50, 12, "#3a1a4a", outline=False, opacity=0.5)
    # a red warning stripe on the rim, so the door reads as a trap
    s.path("M22,6 L158,6 L160,12 L20,12 Z", "#c83a3a", outline=False, opacity=0.7)
    return s
