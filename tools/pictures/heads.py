"""Heads: one drawing per cast member, seen from the front, turned three-quarters to the right
('side') or from behind ('back'). Drawn in a head frame: head circle of radius 50 at (0, 0);
the caller places and scales the frame."""

from svg import OUTLINE, shade
from cast import SKIN_TONES

# --- hair ------------------------------------------------------------------------------------
# Each style: 'behind' (drawn before the head, front and side views), 'top' (over the
# forehead), 'back' (the back of the head, over the head circle). Missing parts draw nothing.

CAP_BACK = "M-53,22 C-62,-40 -30,-62 0,-62 C30,-62 62,-40 53,22 C36,40 -36,40 -53,22 Z"

HAIR = {
    "short": dict(
        top="M-53,6 C-60,-38 -34,-60 0,-60 C34,-60 60,-38 53,6 C50,-6 46,-14 40,-18 "
            "C28,-10 12,-14 4,-22 C-8,-12 -28,-12 -42,-18 C-48,-12 -51,-4 -53,6 Z",
        back=CAP_BACK),
    "sidepart": dict(
        top="M-53,10 C-60,-40 -30,-62 2,-61 C36,-61 60,-36 53,10 C50,-8 44,-22 30,-26 "
            "C10,-28 -14,-22 -30,-6 C-36,-20 -42,-24 -46,-20 C-50,-10 -52,0 -53,10 Z",
        back=CAP_BACK),
    "buzz": dict(
        top="M-51,-2 C-54,-40 -30,-54 0,-54 C30,-54 54,-40 51,-2 C44,-26 24,-34 0,-34 "
            "C-24,-34 -44,-26 -51,-2 Z",
        back="M-51,14 C-56,-40 -30,-55 0,-55 C30,-55 56,-40 51,14 C34,30 -34,30 -51,14 Z"),
    "messy": dict(
        top="M-56,12 L-60,-14 L-52,-30 L-58,-46 L-38,-52 L-32,-68 L-12,-58 L2,-72 L14,-58 "
            "L34,-68 L38,-50 L58,-46 L52,-28 L61,-12 L55,12 L46,-6 L38,2 L30,-14 L18,-4 "
            "L8,-18 L-4,-4 L-14,-18 L-26,-4 L-36,-14 L-46,2 Z",
        back="M-56,22 L-61,-14 L-52,-30 L-58,-46 L-38,-52 L-32,-68 L-12,-58 L2,-72 L14,-58 "
             "L34,-68 L38,-50 L58,-46 L52,-28 L61,-12 L56,22 L40,34 L28,28 L14,38 L0,30 "
             "L-14,38 L-28,28 L-40,34 Z"),
    "spiky": dict(
        top="M-54,8 L-66,-20 L-50,-28 L-62,-52 L-36,-50 L-34,-80 L-14,-62 L0,-88 L14,-62 "
            "L36,-80 L36,-50 L62,-52 L50,-28 L66,-20 L54,8 L44,-12 L30,-2 L22,-20 L6,-8 "
            "L-4,-24 L-16,-6 L-28,-20 L-38,-4 Z",
        back="M-54,22 L-66,-20 L-50,-28 L-62,-52 L-36,-50 L-34,-80 L-14,-62 L0,-88 L14,-62 "
             "L36,-80 L36,-50 L62,-52 L50,-28 L66,-20 L54,22 C36,40 -36,40 -54,22 Z"),
    "longwavy": dict(
        behind="M-56,-12 C-72,24 -60,54 -70,84 C-62,100 -48,104 -36,98 C-26,108 -10,104 0,98 "
               "C10,104 26,108 36,98 C48,104 62,100 70,84 C60,54 72,24 56,-12 Z",
        top="M-55,18 C-62,-40 -30,-63 0,-61 C30,-63 62,-40 55,18 C48,-4 32,-24 4,-32 "
            "L0,-26 L-4,-32 C-32,-24 -48,-4 -55,18 Z",
        back="M-56,-12 C-64,-50 -30,-63 0,-63 C30,-63 64,-50 56,-12 C72,24 60,54 70,84 "
             "C62,100 48,104 36,98 C26,108 10,104 0,98 C-10,104 -26,108 -36,98 "
             "C-48,104 -62,100 -70,84 C-60,54 -72,24 -56,-12 Z"),
    "bob": dict(
        behind="M-58,-6 C-66,24 -64,48 -58,60 C-30,66 30,66 58,60 C64,48 66,24 58,-6 Z",
        top="M-57,30 C-64,-40 -30,-63 0,-63 C30,-63 64,-40 57,30 L49,30 C50,8 48,-4 44,-8 "
            "L-44,-8 C-48,-4 -50,8 -49,30 Z",
        back="M-58,-6 C-64,-48 -30,-63 0,-63 C30,-63 64,-48 58,-6 C66,24 64,48 58,60 "
             "C30,66 -30,66 -58,60 C-64,48 -66,24 -58,-6 Z"),
    "twintails": dict(
        behind="M-50,-20 C-86,-10 -92,40 -80,100 C-74,112 -62,108 -60,96 C-66,60 -62,20 "
               "-46,4 Z M50,-20 C86,-10 92,40 80,100 C74,112 62,108 60,96 C66,60 62,20 46,4 Z",
        top="M-56,24 C-63,-40 -30,-63 0,-63 C30,-63 63,-40 56,24 L48,22 C48,4 46,-4 40,-10 "
            "L24,-4 L12,-12 L0,-4 L-12,-12 L-24,-4 L-40,-10 C-46,-4 -48,4 -48,22 Z",
        back=CAP_BACK,
        ties=[(-52, -14), (52, -14)]),
    "ponytail": dict(
        side_behind="M-40,-34 C-84,-38 -96,10 -82,56 C-76,66 -66,62 -68,52 C-74,20 -64,-6 "
                    "-38,-8 Z",
        top="M-54,12 C-62,-40 -30,-62 2,-62 C36,-62 62,-38 54,12 C50,-6 42,-20 24,-26 "
            "C4,-24 -18,-18 -34,-4 C-40,-14 -46,-16 -48,-12 C-52,-4 -54,4 -54,12 Z",
        back=CAP_BACK,
        back_over="M-12,-20 C-24,10 -20,50 -8,80 C-2,90 6,90 10,80 C20,50 22,10 12,-20 Z",
        ties=[(0, -20)]),
    "mohawk": dict(
        top="M-12,-40 L-20,-62 L-14,-88 L-4,-70 L4,-94 L12,-70 L20,-86 L18,-58 L12,-40 "
            "C4,-46 -4,-46 -12,-40 Z",
        back="M-12,-36 L-20,-62 L-14,-88 L-4,-70 L4,-94 L12,-70 L20,-86 L18,-58 L12,-36 "
             "L10,30 C4,34 -4,34 -10,30 Z",
        shaved=True),
    "slick": dict(
        top="M-52,-2 C-58,-42 -30,-64 2,-64 C32,-64 58,-42 52,-2 C46,-24 32,-38 14,-40 "
            "C22,-32 22,-20 14,-14 C8,-30 -8,-38 -24,-36 C-38,-32 -48,-18 -52,-2 Z",
        back="M-52,18 C-60,-42 -30,-64 0,-64 C30,-64 60,-42 52,18 C34,34 -34,34 -52,18 Z"),
    "baldsides": dict(
        top="M-52,-10 C-62,-4 -60,18 -50,24 C-46,12 -46,2 -42,-8 Z M52,-10 C62,-4 60,18 50,24 "
            "C46,12 46,2 42,-8 Z",
        back="M-52,-6 C-58,10 -52,30 -30,38 C-10,42 10,42 30,38 C52,30 58,10 52,-6 "
             "C40,10 -40,10 -52,-6 Z",
        shine=True),
    "bald": dict(shine=True,
                 back="M-50,10 C-40,30 40,30 50,10 C40,20 -40,20 -50,10 Z", back_skin=True),
    "perm": dict(
        behind="M-60,-20 C-76,-6 -74,26 -62,38 C-56,46 -48,42 -46,34 L46,34 C48,42 56,46 62,38 "
               "C74,26 76,-6 60,-20 Z",
        top="M-58,4 C-70,-6 -66,-26 -54,-30 C-58,-46 -42,-58 -30,-52 C-26,-68 -6,-70 0,-60 "
            "C8,-72 28,-68 30,-52 C44,-60 60,-46 54,-30 C68,-26 70,-6 58,4 C52,-8 44,-12 38,-10 "
            "C32,-20 20,-20 14,-14 C6,-22 -6,-22 -14,-14 C-20,-20 -32,-20 -38,-10 "
            "C-44,-12 -52,-8 -58,4 Z",
        back="M-58,30 C-74,20 -72,-6 -58,-14 C-64,-40 -44,-58 -30,-52 C-26,-68 -6,-72 0,-62 "
             "C8,-72 28,-68 30,-52 C44,-58 64,-40 58,-14 C72,-6 74,20 58,30 C50,42 36,34 30,40 "
             "C18,48 -18,48 -30,40 C-36,34 -50,42 -58,30 Z"),
    "wild": dict(
        top="M-50,-10 L-74,-20 L-58,-34 L-80,-48 L-52,-50 L-46,-62 L-30,-44 C-20,-52 20,-52 "
            "30,-44 L46,-62 L52,-50 L80,-48 L58,-34 L74,-20 L50,-10 L66,6 L48,8 C44,-14 30,-30 "
            "0,-32 C-30,-30 -44,-14 -48,8 L-66,6 Z",
        back="M-50,10 L-74,-20 L-58,-34 L-80,-48 L-52,-50 L-46,-62 L-30,-44 C-20,-52 20,-52 "
             "30,-44 L46,-62 L52,-50 L80,-48 L58,-34 L74,-20 L50,10 L66,22 C40,40 -40,40 "
             "-66,22 Z"),
    "afro": dict(
        behind="M-40,30 C-90,30 -100,-40 -70,-70 C-50,-100 50,-100 70,-70 C100,-40 90,30 40,30 Z",
        top="M-52,4 C-58,-10 -54,-24 -46,-28 C-44,-38 -32,-40 -24,-34 C-16,-42 -4,-42 0,-34 "
            "C4,-42 16,-42 24,-34 C32,-40 44,-38 46,-28 C54,-24 58,-10 52,4 C44,-10 30,-18 0,-18 "
            "C-30,-18 -44,-10 -52,4 Z",
        back="M-40,30 C-90,30 -100,-40 -70,-70 C-50,-100 50,-100 70,-70 C100,-40 90,30 40,30 Z"),
    "longstraight": dict(
        behind="M-58,-10 C-64,40 -64,90 -62,128 L62,128 C64,90 64,40 58,-10 Z",
        top="M-57,60 C-62,-40 -30,-63 0,-63 C30,-63 62,-40 57,60 L44,60 L44,-6 L-44,-6 "
            "L-44,60 Z",
        back="M-58,-10 C-64,-48 -30,-63 0,-63 C30,-63 64,-48 58,-10 C64,40 64,90 62,128 "
             "L-62,128 C-64,90 -64,40 -58,-10 Z"),
    "bun": dict(
        behind_top=(0, -62, 24),
        top="M-52,2 C-58,-40 -30,-60 0,-60 C30,-60 58,-40 52,2 C46,-22 26,-32 0,-32 "
            "C-26,-32 -46,-22 -52,2 Z M-52,2 C-54,14 -52,22 -48,24 C-48,16 -46,8 -44,0 Z",
        back=CAP_BACK),
}

# --- faces -----------------------------------------------------------------------------------


def _eyes(s, c, expr, dx, eye_col):
    col = c.get("eyes", OUTLINE)
    xs = [-19 + dx, 19 + dx]
    for i, x in enumerate(xs):
        squeeze = 0.78 if (dx and i == 0) else 1.0
        if expr == "pleased":
            s.path(f"M{x - 7 * squeeze},11 Q{x},0 {x + 7 * squeeze},11", width=1.5)
        elif expr == "shock":
            s.ellipse(x, 8, 9 * squeeze, 10, "#ffffff", width=0.9)
            s.circle(x, 9, 3.2, col, outline=False)
        else:
            ry = 7.5 if expr == "troubled" else 8.5
            s.ellipse(x, 8, 6.5 * squeeze, ry, col, outline=False)
            s.circle(x + 2.2, 4.5, 2.6, "#ffffff", outline=False)
            s.circle(x - 2, 11, 1.2, "#ffffff", outline=False, opacity=0.7)
        if c["extras"].get("lashes") and expr != "shock":
            side = -1 if i == 0 else 1
            s.path(f"M{x + side * 5},1 L{x + side * 10},-3", width=1.1)
    # brows
    bc = shade(c["hair"][1], 0.6) if c["hair"][0] not in ("bald",) else shade(
        SKIN_TONES[c["skin"]], 0.6)
    for i, x in enumerate(xs):
        side = -1 if i == 0 else 1
        if expr == "troubled":
            s.path(f"M{x + side * 8},-4 L{x - side * 7},-11", outline=bc, width=1.3)
        elif expr == "shock":
            s.path(f"M{x - 8},-10 Q{x},-18 {x + 8},-10", outline=bc, width=1.2)
        elif c["name"] in ("tough", "punk", "muscle"):
            s.path(f"M{x + side * 8},-9 L{x - side * 7},-4", outline=bc, width=1.6)
        else:
            s.path(f"M{x - 7},-6 Q{x},-10 {x + 7},-6", outline=bc, width=1.1)


def _mouth(s, c, expr, dx):
    lip = c["extras"].get("lipstick")
    x = dx
    if expr == "pleased":
        s.path(f"M{x - 11},25 Q{x},42 {x + 11},25 Z", "#8a2a35", width=0.9)
        s.path(f"M{x - 5},33 Q{x},38 {x + 5},33 Q{x},30 {x - 5},33 Z", "#e8707a", outline=False)
    elif expr == "troubled":
        s.path(f"M{x - 9},31 Q{x - 4},27 {x},31 Q{x + 4},35 {x + 9},31", outline=lip or True,
               width=1.1)
    elif expr == "shock":
        s.ellipse(x, 31, 6, 8, "#8a2a35", width=0.9)
    else:
        if lip:
            s.path(f"M{x - 7},28 Q{x},34 {x + 7},28 Q{x},30 {x - 7},28 Z", lip, width=0.7)
        else:
            s.path(f"M{x - 7},28 Q{x},33 {x + 7},28", width=1.0)


def _ears(s, c, view):
    skin = SKIN_TONES[c["skin"]]
    pos = {"front": [-49, 49], "side": [-40], "back": [-48, 48]}[view]
    for x in pos:
        s.circle(x, 10, 9, skin, width=1.0)
        if c["extras"].get("earrings") and view != "back":
            s.circle(x, 22, 3.5, c["extras"]["earrings"], width=0.7)


def _hat(s, c, view, dx):
    hat = c["extras"].get("hat")
    if not hat:
        return
    hc = c["extras"].get("hatcolour")
    if hat == "police":
        crown = "#24365e"
        s.path("M-54,-24 C-60,-64 -30,-80 0,-80 C30,-80 60,-64 54,-24 Z", s.two_tone(crown),
               width=1.0)
        s.rect(-52, -34, 104, 13, "#15182a", rx=3, width=1.0)
        if view != "back":
            s.path(f"M{-48 + dx},-22 C{-28 + dx},-8 {32 + dx},-8 {52 + dx},-22 "
                   f"C{32 + dx},-28 {-28 + dx},-28 {-48 + dx},-22 Z", "#15182a", width=1.0)
            s.path(f"M{dx},-64 L{8 + dx},-56 L{6 + dx},-46 L{dx},-42 L{-6 + dx},-46 "
                   f"L{-8 + dx},-56 Z", "#f0c040", width=0.8)
    elif hat == "hard":
        col = "#f5c518"
        s.path("M-54,-18 C-56,-70 56,-70 54,-18 Z", s.two_tone(col), width=1.0)
        s.path("M-8,-64 C-8,-66 8,-66 8,-64 L8,-20 L-8,-20 Z", shade(col, 1.3), width=0.8)
        if view == "back":
            s.rect(-62, -22, 124, 9, shade(col, 0.9), rx=4, width=1.0)
        else:
            s.rect(-64 + dx * 0.5, -22, 128, 10, shade(col, 0.9), rx=4, width=1.0)
    elif hat == "beanie":
        col = hc or "#5a6a3a"
        s.path("M-54,-14 C-58,-72 58,-72 54,-14 Z", s.two_tone(col), width=1.0)
        s.circle(0, -68, 11, shade(col, 1.2), width=1.0)
        s.rect(-57, -24, 114, 16, shade(col, 0.85), rx=6, width=1.0)
        for x in range(-44, 50, 11):
            s.line(x, -21, x, -11, shade(col, 0.65), 0.7)
    elif hat == "cap":
        col = hc or "#e23b3b"
        s.path("M-53,-14 C-56,-68 56,-68 53,-14 Z", s.two_tone(col), width=1.0)
        s.circle(0, -58, 4, shade(col, 0.7), width=0.7)
        if view == "front":
            s.path("M-46,-16 C-20,-2 30,-2 58,-14 L52,-22 C22,-12 -20,-12 -46,-22 Z",
                   shade(col, 0.8), width=1.0)
        elif view == "side":
            s.path("M24,-24 L84,-14 C78,-4 44,-6 24,-10 Z", shade(col, 0.8), width=1.0)
        else:
            s.path("M-14,-18 C-14,-26 14,-26 14,-18 Z", "#2b2233", outline=False)


def _headphones(s, c, view):
    col = c["extras"].get("headphones")
    if not col:
        return
    s.path("M-56,4 C-62,-74 62,-74 56,4", outline=col, width=3.2)
    xs = {"front": [-56, 56], "side": [-44], "back": [-56, 56]}[view]
    for x in xs:
        s.rect(x - 9, -8, 18, 26, shade(col, 0.85), rx=7, width=1.0)


def _face_extras(s, c, expr, dx):
    e = c["extras"]
    skin = SKIN_TONES[c["skin"]]
    if e.get("beard"):
        s.path(f"M{-48 + dx},6 C{-48 + dx},52 {-24 + dx},64 {dx},64 C{24 + dx},64 {48 + dx},52 "
               f"{48 + dx},6 C{42 + dx},30 {30 + dx},40 {16 + dx},40 C{8 + dx},34 {-8 + dx},34 "
               f"{-16 + dx},40 C{-30 + dx},40 {-42 + dx},30 {-48 + dx},6 Z",
               s.two_tone(e["beard"]), width=1.0)
    if e.get("blush") or expr == "pleased":
        for x in (-31 + dx, 31 + dx):
            s.ellipse(x, 22, 8, 4.5, "#f28a9a", outline=False, opacity=0.55)
    if e.get("freckles"):
        for x, y in ((-30, 20), (-24, 24), (-34, 25), (30, 20), (24, 24), (34, 25)):
            s.circle(x + dx, y, 1.3, shade(skin, 0.6), outline=False)
    if e.get("scar"):
        s.path(f"M{-34 + dx},-10 L{-12 + dx},24", outline="#a04a4a", width=1.2)
        for t in (0.25, 0.5, 0.75):
            x = -34 + 22 * t + dx
            y = -10 + 34 * t
            s.path(f"M{x - 4},{y + 2} L{x + 4},{y - 2}", outline="#a04a4a", width=1.0)
    if expr == "troubled":
        s.path(f"M{40 + dx},-14 C{34 + dx},-4 {36 + dx},4 {41 + dx},4 C{46 + dx},4 {47 + dx},-4 "
               f"{40 + dx},-14 Z", "#8fd0f0", width=0.8)


def draw_head(s, c, view="front", expr="calm", part="all"):
    """Draw cast member c's head in the head frame (radius 50 at the origin). part "behind"
    draws only the hair that hangs behind the body, "main" the rest."""
    style = HAIR[c["hair"][0]]
    hcol = c["hair"][1]
    skin = SKIN_TONES[c["skin"]]
    e = c["extras"]
    dx = 12 if view == "side" else 0
    hair_fill = s.two_tone(hcol)

    if view == "back":
        if part == "behind":
            return
        if style.get("behind") and c["hair"][0] == "twintails":
            s.path(style["behind"], hair_fill, width=1.0)
        if style.get("behind_top"):
            x, y, r = style["behind_top"]
            s.circle(x, y, r, hair_fill, width=1.0)
        _ears(s, c, view)
        s.circle(0, 0, 50, s.two_tone(skin), width=1.0)
        if style.get("shaved"):
            s.circle(0, 0, 48, shade(skin, 0.88), outline=False, opacity=0.6)
        if style.get("shine"):
            s.ellipse(-16, -30, 12, 6, "#ffffff", outline=False, opacity=0.45)
        if style.get("back"):
            s.path(style["back"], skin if style.get("back_skin") else hair_fill, width=1.0)
        if style.get("back_over"):
            s.path(style["back_over"], hair_fill, width=1.0)
        for (tx, ty) in style.get("ties", []):
            s.circle(tx, ty, 6, "#ffffff" if hcol != "#ffffff" else "#e23b3b", width=0.8)
        _hat(s, c, view, 0)
        _headphones(s, c, view)
        return

    if part in ("all", "behind"):
        _front_behind(s, c, view, style, hair_fill)
    if part == "behind":
        return
    _ears(s, c, view)
    s.circle(0, 0, 50, s.two_tone(skin), width=1.0)
    if style.get("shaved"):
        s.path("M-48,-10 C-48,-40 -24,-50 0,-50 C24,-50 48,-40 48,-10 C30,-26 -30,-26 -48,-10 Z",
               shade(skin, 0.85), outline=False, opacity=0.7)
    if style.get("shine"):
        s.ellipse(-14 + dx, -32, 13, 6, "#ffffff", outline=False, opacity=0.5)
    _face_extras(s, c, expr, dx)
    _eyes(s, c, expr, dx, None)
    s.path(f"M{dx - 1},19 Q{dx + 2},21 {dx + 4},18", outline=shade(skin, 0.55), width=0.8)
    _mouth(s, c, expr, dx)
    if e.get("mustache"):
        s.path(f"M{dx - 17},25 C{dx - 10},17 {dx - 2},19 {dx},22 C{dx + 2},19 {dx + 10},17 "
               f"{dx + 17},25 C{dx + 10},29 {dx + 4},27 {dx},25 C{dx - 4},27 {dx - 10},29 "
               f"{dx - 17},25 Z", e["mustache"], width=0.9)
    if style.get("top"):
        if view == "side":
            s.push("translate(4,0)")
        s.path(style["top"], hair_fill, width=1.0)
        for (tx, ty) in style.get("ties", []):
            if ty < 0 and tx != 0:
                s.circle(tx, ty, 6, "#ffffff", width=0.8)
        if view == "side":
            s.pop()
    _hat(s, c, view, dx)
    _headphones(s, c, view)
    g = e.get("glasses")
    if g:
        _glasses_clean(s, g, dx)


def _glasses_clean(s, kind, dx):
    """Glasses frames over the eyes; clear lenses show only a faint sheen."""
    xs = [-19 + dx, 19 + dx]
    frame = "#b0282e" if kind == "cat" else OUTLINE
    for i, x in enumerate(xs):
        sq = 0.78 if (dx and i == 0) else 1.0
        if kind == "round":
            s.ellipse(x, 8, 13 * sq, 13, "#ffffff", outline=frame, width=1.1, opacity=None)
            s.body[-1] = s.body[-1].replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.25"')
        elif kind == "square":
            s.rect(x - 13 * sq, -3, 26 * sq, 21, "#ffffff", rx=3, outline=frame, width=1.1)
            s.body[-1] = s.body[-1].replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.25"')
        elif kind == "cat":
            side = -1 if i == 0 else 1
            s.path(f"M{x - 12 * sq},1 L{x + 12 * sq},1 L{x + side * 17 * sq},-7 "
                   f"C{x + side * 14 * sq},16 {x - side * 8 * sq},20 {x - side * 13 * sq},10 Z",
                   "#ffffff", outline=frame, width=1.1)
            s.body[-1] = s.body[-1].replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.25"')
        elif kind == "sun":
            s.rect(x - 14 * sq, -1, 28 * sq, 17, "#1c1a24", rx=5, width=1.1)
            s.line(x - 8 * sq, 4, x - 2 * sq, 4, "#ffffff", 0.9, opacity=0.7)
    s.line(xs[0] + 13 * (0.78 if dx else 1), 5, xs[1] - 13, 5, frame, 1.1)
    s.line(xs[1] + 13, 4, 48, 1, frame, 1.1)
    if not dx:
        s.line(xs[0] - 13, 4, -48, 1, frame, 1.1)


def _front_behind(s, c, view, style, hair_fill):
    if view == "side" and style.get("side_behind"):
        s.path(style["side_behind"], hair_fill, width=1.0)
    if style.get("behind"):
        if view == "side":
            s.push("translate(-5,0)")
            s.path(style["behind"], hair_fill, width=1.0)
            s.pop()
        else:
            s.path(style["behind"], hair_fill, width=1.0)
    if style.get("behind_top"):
        x, y, r = style["behind_top"]
        s.circle(x - (6 if view == "side" else 0), y, r, hair_fill, width=1.0)
