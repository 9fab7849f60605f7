"""The shared body template and every per-skin picture: photo, faces, walking, sitting,
falling. Each picture has its own top-left origin; figures stand with their feet on the
bottom edge, horizontally centred, so a walker placed by its bottom centre stands on its spot.
"""

import math

from svg import Svg, OUTLINE, shade
from cast import SKIN_TONES
from heads import draw_head

SLEEVES = {"tee": "short", "aloha": "short", "tank": "none"}
LONG = {"dress": "dress", "kimono": "kimono", "labcoat": "coat"}

TORSO = "M-40,0 C-48,0 -52,6 -52,16 L-48,110 L48,110 L52,16 C52,6 48,0 40,0 Z"


def _bottom(c):
    b = c["bottom"]
    return (True, b[6:]) if b.startswith("skirt:") else (False, b)


# --- torso (torso frame: shoulders on y 0, waist on y 110, half width 50) ----------------------


def draw_torso(s, c, view):
    kind, col, inner = c["top"]
    e = c["extras"]
    back = view == "back"
    if kind == "hoodie":
        s.ellipse(0, -4 if not back else 8, 34, 16, shade(col, 0.85), width=1.0)
    s.path(TORSO, s.two_tone(col), width=1.0)
    if back:
        if kind == "kimono":
            s.rect(-50, 62, 100, 22, s.two_tone(inner), width=1.0)
            s.path("M-24,60 L24,60 L18,92 L-18,92 Z", shade(inner, 0.9), width=1.0)
        elif kind == "vest":
            s.path("M-52,16 L-48,110 L48,110 L52,16 C52,6 48,0 40,0 L-40,0 C-48,0 -52,6 -52,16 Z",
                   s.two_tone(inner), width=1.0)
            s.rect(-50, 56, 100, 12, "#e8e8e8", width=0.8)
        elif kind == "aloha":
            _dots(s, inner)
        elif kind == "flannel":
            _plaid(s, inner)
        elif kind == "track":
            s.rect(-50, 20, 100, 8, "#ffffff", outline=False)
        elif kind == "police":
            s.rect(-49, 94, 98, 12, "#15182a", width=0.8)
        elif kind == "hoodie":
            s.path("M-30,2 C-30,40 30,40 30,2 Z", shade(col, 0.85), width=1.0)
        return

    if kind in ("suit", "blazer", "whitesuit", "leather", "labcoat", "police", "cardigan"):
        depth = {"cardigan": 58, "police": 30}.get(kind, 50)
        s.polygon([(-20, 0), (20, 0), (0, depth)], inner, width=0.9)
        if kind == "police":
            s.path("M-20,0 L0,14 L20,0", "#ffffff", width=0.8)
        if e.get("tie"):
            t = e["tie"]
            s.polygon([(-6, 3), (6, 3), (4, 12), (-4, 12)], t, width=0.8)
            s.polygon([(-4, 12), (4, 12), (7, 44), (0, 52), (-7, 44)], t, width=0.8)
        if kind != "cardigan":
            s.path(f"M-20,0 L-8,{depth + 6} L-26,30 Z", shade(col, 1.12), width=0.9)
            s.path(f"M20,0 L8,{depth + 6} L26,30 Z", shade(col, 0.92), width=0.9)
        for y in (70, 92) if kind in ("suit", "blazer", "whitesuit", "cardigan", "police") else ():
            s.circle(0, y, 3.5, shade(col, 0.6), width=0.6)
        if kind == "leather":
            s.line(10, 40, 14, 108, "#c8c8c8", 1.2)
        if kind == "labcoat":
            s.rect(24, 40, 16, 12, shade(col, 0.93), width=0.7)
            s.line(28, 36, 30, 50, inner, 1.4)
        if kind == "police":
            s.path("M24,24 L34,24 L34,36 L29,42 L24,36 Z", "#f0c040", width=0.7)
            s.rect(-49, 94, 98, 12, "#15182a", width=0.8)
            s.rect(-6, 94, 12, 12, "#c0c0c0", width=0.7)
    elif kind == "hoodie":
        s.path("M-22,0 C-18,18 18,18 22,0", shade(col, 0.8), width=1.0)
        s.line(-8, 12, -9, 40, "#ffffff", 1.0)
        s.line(8, 12, 9, 40, "#ffffff", 1.0)
        s.rect(-28, 66, 56, 30, shade(col, 0.9), rx=6, width=0.9)
    elif kind in ("tee", "tank", "sweater", "blouse"):
        if kind == "tank":
            s.path("M-24,0 C-20,26 20,26 24,0", SKIN_TONES[c["skin"]], width=0.9)
        else:
            s.path("M-18,0 C-14,14 14,14 18,0", SKIN_TONES[c["skin"]], width=0.9)
        if kind == "sweater":
            s.path("M-18,0 L-4,12 L-14,18 Z M18,0 L4,12 L14,18 Z", inner, width=0.8)
            s.rect(-48, 98, 96, 12, shade(col, 0.85), width=0.8)
        if kind == "blouse":
            _dots(s, inner, big=True)
        if kind == "tee" and c["name"] == "capkid":
            s.path("M-14,40 L14,40 L10,64 L-10,64 Z", inner, width=0.8)
        elif kind == "tee" and c["name"] == "afro":
            s.circle(0, 54, 14, "#e2503a", width=0.8)
            s.circle(0, 54, 6, "#ffd23a", width=0.6)
    elif kind == "gakuran":
        s.rect(-20, -8, 40, 14, col, rx=3, width=0.9)
        for y in (22, 44, 66, 88):
            s.circle(0, y, 4, inner, width=0.6)
    elif kind == "vest":
        s.path("M-18,0 C-14,14 14,14 18,0", SKIN_TONES[c["skin"]], width=0.9)
        s.path("M-52,16 C-52,6 -48,0 -40,0 L-22,0 L-10,110 L-48,110 Z", s.two_tone(inner),
               width=0.9)
        s.path("M52,16 C52,6 48,0 40,0 L22,0 L10,110 L48,110 Z", s.two_tone(inner), width=0.9)
        s.rect(-50, 56, 38, 10, "#e8e8e8", width=0.7)
        s.rect(12, 56, 38, 10, "#e8e8e8", width=0.7)
    elif kind == "flannel":
        _plaid(s, inner)
        s.path("M-20,0 L0,16 L20,0", shade(col, 0.8), width=0.9)
        for y in (30, 56, 82):
            s.circle(0, y, 3, "#f4f4f4", width=0.5)
    elif kind == "track":
        s.rect(-20, -6, 40, 12, col, rx=4, width=0.9)
        s.line(0, 6, 0, 108, "#ffffff", 1.2)
        s.rect(-50, 20, 12, 8, "#ffffff", outline=False)
        s.rect(38, 20, 12, 8, "#ffffff", outline=False)
    elif kind == "aloha":
        _dots(s, inner)
        s.polygon([(-22, 0), (22, 0), (0, 34)], SKIN_TONES[c["skin"]], width=0.9)
        s.path("M-22,0 L-4,36 L-30,24 Z", shade(col, 1.15), width=0.8)
        s.path("M22,0 L4,36 L30,24 Z", shade(col, 0.9), width=0.8)
    elif kind == "dress":
        s.path("M-18,0 C-14,16 14,16 18,0", SKIN_TONES[c["skin"]], width=0.9)
        s.path("M-12,18 L0,24 L12,18 L12,32 L0,26 L-12,32 Z", inner, width=0.8)
        s.circle(0, 25, 4, inner, width=0.7)
    elif kind == "kimono":
        s.path("M-26,0 L8,58 L-2,62 L-26,16 Z", inner, width=0.8)
        s.path("M26,0 L-6,62 L-16,58 L14,0 Z", shade(col, 1.1), width=0.8)
        s.rect(-50, 62, 100, 22, s.two_tone(inner), width=1.0)
        s.line(-50, 73, 50, 73, shade(inner, 0.7), 0.8)
    if e.get("chain"):
        s.path("M-14,0 C-12,34 12,34 14,0", outline=e["chain"], width=1.6)
    if e.get("necklace"):
        for i in range(9):
            a = math.pi * (0.15 + 0.7 * i / 8)
            s.circle(-20 * math.cos(a), 4 + 18 * math.sin(a), 3, e["necklace"], width=0.5)


def _dots(s, col, big=False):
    r = 6 if big else 4.5
    for y in range(14, 108, 22):
        for x in range(-40, 46, 22):
            ox = 11 if (y // 22) % 2 else 0
            if abs(x + ox) <= 42:
                s.circle(x + ox, y, r, col, outline=False, opacity=0.9)


def _plaid(s, col):
    for x in (-30, -8, 14, 36):
        s.rect(x, 2, 6, 106, col, outline=False, opacity=0.45)
    for y in (20, 50, 80):
        s.rect(-48, y, 96, 6, col, outline=False, opacity=0.45)


# --- limbs -----------------------------------------------------------------------------------


def _limb(s, x, y, angle, length, width, fill, end=None, end_r=0, end_fill=None):
    """A rounded limb hanging from (x, y), turned `angle` degrees from straight down."""
    s.push(f"translate({x:.2f},{y:.2f}) rotate({angle:.1f})")
    s.rect(-width / 2, -width / 2, width, length + width / 2, fill, rx=width / 2, width=1.0)
    if end == "hand":
        s.circle(0, length, end_r, end_fill, width=0.9)
    elif end == "shoe":
        s.ellipse(2, length + 1, end_r + 1.5, end_r * 0.65, end_fill, width=0.9)
    s.pop()


def _arm(s, c, x, y, angle, length=21, far=False):
    kind, col, _ = c["top"]
    skin = SKIN_TONES[c["skin"]]
    sleeve = SLEEVES.get(kind, "long")
    f = 0.85 if far else 1.0
    if sleeve == "long":
        _limb(s, x, y, angle, length, 7.5, shade(col, f), "hand", 4.2, shade(skin, f))
    else:
        _limb(s, x, y, angle, length, 6.5, shade(skin, f), "hand", 4.2, shade(skin, f))
        if sleeve == "short":
            _limb(s, x, y, angle, 7, 8.5, shade(col, f))
    if kind == "track" and sleeve == "long":
        s.push(f"translate({x:.2f},{y:.2f}) rotate({angle:.1f})")
        s.rect(1.2, 0, 1.6, length - 3, "#ffffff", outline=False)
        s.pop()


def _leg(s, c, x, y, angle, length=24, far=False):
    skirt, col = _bottom(c)
    f = 0.85 if far else 1.0
    fill = shade(SKIN_TONES[c["skin"]], f) if skirt else shade(col, f)
    if c["name"] == "gothic":
        fill = shade("#1e1a24", f)
    _limb(s, x, y, angle, length, 9 if not skirt else 7.5, fill, "shoe", 5, shade(c["shoes"], f))


def _lower_garment(s, c, hip_y, spread=1.0):
    """Skirts, dresses and long coats over the legs."""
    kind = c["top"][0]
    b = c.get("build", 1.0)
    skirt, col = _bottom(c)
    top_col = c["top"][1]
    if kind == "kimono":
        s.path(f"M{-13 * b},{hip_y - 4} L{13 * b},{hip_y - 4} L{11 * b + 2 * spread},-4 "
               f"L{-11 * b - 2 * spread},-4 Z", s.two_tone(top_col), width=1.0)
        s.line(3, hip_y, 2, -4, shade(top_col, 0.7), 0.8)
    elif kind == "dress":
        s.path(f"M{-12 * b},{hip_y - 4} L{12 * b},{hip_y - 4} L{19 * b * spread},-9 "
               f"C{8 * b},-6 {-8 * b},-6 {-19 * b * spread},-9 Z", s.two_tone(top_col),
               width=1.0)
    elif kind == "labcoat":
        s.path(f"M{-13 * b},{hip_y - 4} L{-2},{hip_y - 4} L{-3},-11 L{-16 * b},-11 Z",
               s.two_tone(top_col), width=1.0)
        s.path(f"M{2},{hip_y - 4} L{13 * b},{hip_y - 4} L{16 * b},-11 L{3},-11 Z",
               s.two_tone(top_col), width=1.0)
    elif skirt:
        s.path(f"M{-12 * b},{hip_y - 4} L{12 * b},{hip_y - 4} L{17 * b * spread},{hip_y + 11} "
               f"C{6 * b},{hip_y + 13} {-6 * b},{hip_y + 13} {-17 * b * spread},{hip_y + 11} Z",
               s.two_tone(col), width=1.0)


def _bag(s, c, x, y, view):
    col = c["extras"].get("bag")
    if not col:
        return
    if c["name"] == "salaryman":  # a briefcase in the hand
        s.rect(x - 9, y - 1, 18, 13, s.two_tone(col), rx=2, width=0.9)
        s.path(f"M{x - 4},{y - 1} L{x - 4},{y - 4} L{x + 4},{y - 4} L{x + 4},{y - 1}",
               width=0.8)
    elif c["name"] == "capkid":  # a backpack
        pass
    else:
        s.path(f"M{x},{y - 22} L{x - 2},{y}", outline=shade(col, 0.6), width=0.8)
        s.rect(x - 8, y - 2, 16, 12, s.two_tone(col), rx=3, width=0.9)


def _backpack(s, c, x, y, big=False):
    col = c["extras"].get("bag")
    if c["name"] != "capkid" or not col:
        return
    w, h = (16, 22) if not big else (24, 30)
    s.rect(x - w / 2, y, w, h, s.two_tone(col), rx=5, width=0.9)
    s.rect(x - w / 2 + 3, y + h * 0.55, w - 6, h * 0.3, shade(col, 0.85), rx=2, width=0.7)


# --- whole figures ---------------------------------------------------------------------------

HEAD_SCALE = 0.46  # head radius 23 on the shop floor
TORSO_SCALE = 0.27


def _head(s, c, x, y, view, expr, part="all", rot=0):
    t = f"translate({x:.2f},{y:.2f}) scale({HEAD_SCALE})"
    if rot:
        t = f"translate({x:.2f},{y:.2f}) rotate({rot}) scale({HEAD_SCALE})"
    s.push(t, HEAD_SCALE)
    draw_head(s, c, view, expr, part)
    s.pop()


def _torso(s, c, x, y, view, sy=1.0, rot=0):
    b = c.get("build", 1.0)
    t = f"translate({x:.2f},{y:.2f})"
    if rot:
        t += f" rotate({rot})"
    t += f" scale({TORSO_SCALE * b:.3f},{TORSO_SCALE * sy:.3f})"
    s.push(t, TORSO_SCALE)
    draw_torso(s, c, view)
    s.pop()


def walker(c, frame, back):
    """A walking frame: forward pictures face right, back pictures face left."""
    s = Svg(84, 128)  # room above the head for tall hair and hats
    s.push("translate(42,126)" + (" scale(-1,1)" if back else ""))
    view = "back" if back else "side"
    b = c.get("build", 1.0)
    swing = 22 if frame == 1 else -22
    bob = 0 if frame == 1 else -1
    hip = -27 + bob
    sh_y = -52 + bob
    # back arm and leg first (darker: the far side)
    if back:
        _backpack(s, c, -14, -52 + bob)
    _arm(s, c, -9 * b, sh_y, -swing * 0.9, far=True)
    _leg(s, c, -2, hip, swing, far=True)
    _leg(s, c, 2, hip, -swing)
    _head(s, c, 1, -78 + bob, view, "calm", part="behind")
    _torso(s, c, 0, -56 + bob, view)
    _lower_garment(s, c, hip)
    _head(s, c, 1, -78 + bob, view, "calm", part="main")
    if not back:
        _backpack(s, c, -16, -52 + bob)
    _arm(s, c, 9 * b, sh_y, swing * 0.9)
    if c["extras"].get("bag"):
        a = math.radians(swing * 0.9)
        _bag(s, c, 9 * b - 21 * math.sin(a), sh_y + 21 * math.cos(a), view)
    s.pop()
    return s


def sitter(c):
    """Seated, seen from the front; the seat line is 24 units above the bottom edge."""
    s = Svg(80, 112)
    s.push("translate(40,110)")
    b = c.get("build", 1.0)
    skirt, col = _bottom(c)
    kind = c["top"][0]
    legcol = SKIN_TONES[c["skin"]] if skirt else col
    if c["name"] == "gothic":
        legcol = "#1e1a24"
    _head(s, c, 0, -68, "front", "calm", part="behind")
    # lower legs and shoes
    for x in (-7, 7):
        s.rect(x - 4, -18, 8, 16, legcol, rx=4, width=1.0)
        s.ellipse(x, -2, 6, 3.5, c["shoes"], width=0.9)
    _torso(s, c, 0, -47, "front", sy=0.9)
    # thighs, coming toward us
    if kind in ("kimono", "dress"):
        s.path(f"M{-14 * b},-24 L{14 * b},-24 L{16 * b},-12 C{6},-9 {-6},-9 {-16 * b},-12 Z",
               s.two_tone(c["top"][1]), width=1.0)
    else:
        for x in (-7, 7):
            s.rect(x - 6, -26, 12, 12, shade(legcol, 1.05), rx=5, width=1.0)
        if skirt:
            s.path(f"M{-14 * b},-26 L{14 * b},-26 L{15 * b},-16 L{-15 * b},-16 Z",
                   s.two_tone(col), width=1.0)
        elif kind == "labcoat":
            s.rect(-15 * b, -26, 7, 13, c["top"][1], rx=2, width=0.9)
            s.rect(15 * b - 7, -26, 7, 13, c["top"][1], rx=2, width=0.9)
    _backpack(s, c, 14 * b + 2, -36)
    # arms resting on the lap
    _arm(s, c, -11 * b, -43, 16, length=19)
    _arm(s, c, 11 * b, -43, -16, length=19)
    if c["extras"].get("bag") and c["name"] != "capkid":
        s.rect(-23 * b - 2, -26, 14, 11, s.two_tone(c["extras"]["bag"]), rx=3, width=0.9)
    _head(s, c, 0, -68, "front", "calm", part="main")
    s.pop()
    return s


def faller(c):
    """Dropping through the trap door: arms thrown up, legs apart, a shocked face."""
    s = Svg(96, 124)
    s.push("translate(48,122)")
    b = c.get("build", 1.0)
    _head(s, c, 0, -64, "front", "shock", part="behind", rot=-8)
    _leg(s, c, -5, -22, 28)
    _leg(s, c, 5, -22, -28)
    _torso(s, c, 0, -49, "front", sy=0.95)
    _lower_garment(s, c, -22, spread=1.3)
    _head(s, c, 0, -66, "front", "shock", part="main", rot=-8)
    _arm(s, c, -11 * b, -47, 128, length=24)
    _arm(s, c, 11 * b, -47, -128, length=24)
    for x, y in ((-40, -96), (-44, -84), (40, -96), (44, -84)):
        s.line(x, y, x, y + 8, "#ffffff", 1.0, opacity=0.8)
    s.pop()
    return s


def photo(c):
    """An ID photo: head and shoulders on a pale backdrop."""
    s = Svg(90, 108)
    s.rect(1.5, 1.5, 87, 105, s.gradient([(0, "#d6e6f2"), (1, "#9fb8cc")]), rx=4, width=1.0)
    bust(s, c, 45, 52, 0.52, "calm")
    s.rect(1.5, 1.5, 87, 105, "none", rx=4, width=1.0)
    return s


# The big faces' circle round the picture's centre; an outline's round end reaches 1.5 past it.
# A frame shows the face at its inner radius + 1 over this, so the cut tucks under its rim.
FACE_RADIUS = 119


def face(c, n):
    """A big face for the counter talk and the card duel: 1 calm, 2 troubled, 3 pleased. It is
    always shown in a round frame, so the bust is cut to a circle round the picture's centre
    (as a mask would) and fills the frame down to its bottom, with no flat cut."""
    s = Svg(240, 240, stroke=3.0)
    s.clip_circle(120, 120, FACE_RADIUS)
    bust(s, c, 120, 116, 1.2, {1: "calm", 2: "troubled", 3: "pleased"}[n])
    s.clip_off()
    return s


def bust(s, c, cx, cy, scale, expr):
    b = c.get("build", 1.0)
    skin = SKIN_TONES[c["skin"]]
    s.push(f"translate({cx},{cy}) scale({scale})", scale)
    draw_head(s, c, "front", expr, part="behind")
    s.pop()
    ts = scale * 1.25
    neck_y = cy + 42 * scale
    s.rect(cx - 12 * scale, cy + 30 * scale, 24 * scale, 24 * scale, shade(skin, 0.85),
           width=1.0)
    if c["extras"].get("bag") and c["name"] == "capkid":
        for x in (-34, 34):
            s.rect(cx + x * scale - 5 * scale, neck_y + 6 * scale, 10 * scale, 50 * scale,
                   c["extras"]["bag"], width=1.0)
    s.push(f"translate({cx},{neck_y + 6 * scale:.2f}) scale({ts * b:.3f},{ts:.3f})", ts)
    draw_torso(s, c, "front")
    s.pop()
    if c["extras"].get("bag") and c["name"] == "capkid":
        for x in (-30, 30):
            s.rect(cx + x * scale * b - 4 * scale, neck_y + 8 * scale, 8 * scale, 60 * scale,
                   shade(c["extras"]["bag"], 0.8), width=1.0)
    s.push(f"translate({cx},{cy}) scale({scale})", scale)
    draw_head(s, c, "front", expr, part="main")
    s.pop()
