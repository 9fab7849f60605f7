"""The title's and the movies' own pictures (title_*.svg, mv_*.svg).

Plain shapes and linear gradients only, as nanosvg draws them; no words in the pictures
(the movies' captions are text fields). Outline #2b2233, dim night palette.
"""

import math
import os

OUT = "#2b2233"
# Full-screen pictures reach this far above and below the 640 x 960 stage, so the bands of a
# taller phone (88 each at 640 x 1136) show the picture; they are placed at y -BLEED.
BLEED = 100


def svg(w, h, body, defs=""):
    d = f"<defs>\n{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')


def grad(gid, c1, c2, vertical=True):
    # The loader reads bare gradient numbers as stage units: the box's share goes in percent.
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/>'
            f'</linearGradient>\n')


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=2.5):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    r = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{s}/>\n'


def circle(cx, cy, r, fill, stroke=OUT, sw=2.5):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=2.5):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}/>\n'


def path(d, fill, stroke=OUT, sw=2.5, opacity=None):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    o = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{fill}"{o}{s}/>\n'


def street(with_sign_glow):
    """A back street at night: the agency's two-storey shopfront between tall blocks, drawn in
    stage units and shifted down by BLEED."""
    defs = grad("sky", "#070b1e", "#1b2550") + grad("road", "#20242e", "#12141a")
    defs += grad("wall", "#2c3e4c", "#1c2a35", vertical=False)
    defs += grad("glow", "#f2c14e", "#b8862e")
    b = circle(520, 130, 46, "#f3e6b0", stroke=None)
    b += circle(538, 118, 40, "#1b2550", stroke=None)  # a thin moon
    for i, (x, y) in enumerate([(60, 80), (150, 40), (260, 110), (390, 60), (600, 230),
                                (330, 200), (90, 210), (470, 30)]):
        b += circle(x, y, 2 + i % 2, "#c9d3f0", stroke=None)
    # Far blocks.
    for x, w, h in [(-10, 150, 520), (130, 120, 430), (470, 190, 560)]:
        b += rect(x, 700 - h, w, h + 40, "#141c33", stroke=None)
        for wy in range(700 - h + 30, 680, 46):
            for wx in range(x + 18, x + w - 20, 34):
                lit = (wx * 7 + wy * 3) % 5 == 0
                b += rect(wx, wy, 16, 22, "#e9c36a" if lit else "#1f2a45", stroke=None)
    # The agency: a narrow two-storey building.
    b += rect(190, 330, 280, 420, "url(#wall)")
    b += rect(180, 318, 300, 22, "#3b4f5d")
    b += rect(215, 360, 90, 100, "#f2c14e" if with_sign_glow else "#6d5a34")
    b += rect(355, 360, 90, 100, "#1f2a36")
    b += path("M215,410 L305,410 M260,360 L260,460", "none", stroke="#2b2233", sw=3)
    b += path("M355,410 L445,410 M400,360 L400,460", "none", stroke="#2b2233", sw=3)
    # Signboard (the words are the title's own text).
    glow = "url(#glow)" if with_sign_glow else "#8a6a30"
    b += rect(200, 490, 260, 64, glow, rx=8, sw=3)
    b += rect(212, 500, 236, 44, "#2b2233", rx=5, stroke=None)
    # Door and shutter.
    b += rect(240, 590, 180, 160, "#26323d")
    b += rect(258, 608, 144, 142, "#e8d9a8" if with_sign_glow else "#59513c")
    b += path("M330,608 L330,750", "none", stroke=OUT, sw=3)
    # Street lamp.
    b += rect(540, 420, 10, 340, "#30343e")
    b += path("M545,420 Q545,392 510,392 L496,392", "none", stroke="#30343e", sw=8)
    b += ellipse(498, 404, 22, 12, "#f2d27a")
    b += path("M476,410 L430,760 L570,760 L520,410 Z", "#f2d27a", stroke=None, opacity=0.18)
    # Road and kerb.
    b += rect(0, 750, 640, 210 + BLEED, "url(#road)", stroke=None)
    b += rect(0, 742, 640, 14, "#3a3f4a", stroke=None)
    for x in range(20, 640, 120):
        b += rect(x, 860, 64, 8, "#5a5f6a", stroke=None)
    # The sky stays outside the shifted group: the picture loader lays a gradient out in the
    # shape's own units from 0, so a shape starting above 0 would show a seam at the stage edge.
    sky = rect(0, 0, 640, 960 + BLEED, "url(#sky)", stroke=None)
    b = sky + f'<g transform="translate(0,{BLEED})">\n{b}</g>\n'
    return svg(640, 960 + 2 * BLEED, b, defs)


def boss():
    """The boss: a heavy man in a dark suit behind a desk, sunglasses, cigar, gold ring."""
    defs = grad("suit", "#2a2430", "#161219", vertical=False)
    defs += grad("skin", "#d8a47c", "#b88462", vertical=False)
    b = rect(10, 40, 340, 300, "#3b1e22", rx=30)  # armchair back
    b += path("M60,400 Q60,250 180,240 Q300,250 300,400 Z", "url(#suit)")
    b += path("M160,250 L180,330 L200,250 Z", "#e8e2d0")  # shirt
    b += path("M172,262 L180,320 L188,262 Z", "#a0282c")  # tie
    b += path("M130,250 L172,330 L150,250 Z M230,250 L188,330 L210,250 Z", "#3a3340")  # lapels
    b += ellipse(180, 170, 72, 84, "url(#skin)")
    b += path("M110,150 Q110,80 180,78 Q250,80 250,150 Q236,110 180,108 Q124,110 110,150 Z",
              "#1c1a1f")  # slick hair
    b += rect(122, 150, 52, 26, "#111", rx=8)  # sunglasses
    b += rect(186, 150, 52, 26, "#111", rx=8)
    b += path("M174,160 L186,160", "none", sw=3)
    b += path("M150,214 Q180,226 210,212", "none", sw=3)  # mouth
    b += rect(206, 208, 58, 10, "#8a5a3a", rx=4)  # cigar
    b += circle(266, 213, 5, "#f07a3a", stroke=None)
    b += path("M268,204 Q276,186 266,172 Q258,158 270,144", "none", stroke="#9aa0aa", sw=3)
    b += rect(0, 360, 360, 60, "#4a2e22", sw=3)  # desk
    b += ellipse(120, 356, 26, 12, "url(#skin)")  # hands on the desk
    b += ellipse(240, 356, 26, 12, "url(#skin)")
    b += circle(252, 352, 5, "#f2c14e", sw=1.5)  # gold ring
    return svg(360, 420, b, defs)


def letter():
    """A demand letter: cream paper, ruled lines, a red seal, a red border band."""
    b = rect(4, 4, 352, 452, "#efe6cf", rx=4, sw=3)
    b += rect(20, 20, 320, 16, "#a0282c", stroke=None)
    for y in range(150, 380, 34):
        b += rect(40, y, 280, 3, "#c9bda0", stroke=None)
    b += circle(290, 400, 36, "none", stroke="#c8282c", sw=6)
    b += circle(290, 400, 24, "none", stroke="#c8282c", sw=3)
    return svg(360, 460, b)


def phone():
    """A black desk telephone with a coiled cord."""
    b = path("M10,190 A120,14 0 1,0 250,190 A120,14 0 1,0 10,190 Z", "#000000", stroke=None, opacity=0.3)
    b += path("M40,180 L60,96 L200,96 L220,180 Z", "#22242a", sw=3)
    b += circle(130, 136, 30, "#e8e2d0")
    b += circle(130, 136, 10, "#22242a")
    for i in range(8):
        a = math.pi * 2 * i / 8
        b += circle(130 + 20 * math.cos(a), 136 + 20 * math.sin(a), 4, "#22242a", stroke=None)
    b += path("M24,70 Q30,30 70,40 L190,40 Q230,30 236,70 L206,84 Q200,62 180,64 L80,64 "
              "Q60,62 54,84 Z", "#2e3038", sw=3)
    b += path("M220,150 Q250,160 236,176 Q222,190 246,196", "none", stroke="#22242a", sw=4)
    return svg(260, 200, b)


def receipt():
    """The last receipt: white paper, ruled lines, a torn foot."""
    b = path("M4,4 L296,4 L296,352 L276,340 L256,352 L236,340 L216,352 L196,340 L176,352 "
             "L156,340 L136,352 L116,340 L96,352 L76,340 L56,352 L36,340 L16,352 L4,340 Z",
             "#f7f4ea", sw=3)
    b += rect(24, 24, 252, 12, "#2f6b4f", stroke=None)
    for y in range(120, 300, 30):
        b += rect(30, y, 240, 3, "#d8d2c0", stroke=None)
    return svg(300, 360, b)


def sparkle():
    """A four-pointed gold sparkle for the title and the ending."""
    b = path("M40,0 L48,32 L80,40 L48,48 L40,80 L32,48 L0,40 L32,32 Z", "#f2d27a",
             stroke="#b8862e", sw=2)
    return svg(80, 80, b)


def main(out_dir):
    files = {
        "title_bg": street(True),
        "title_sparkle": sparkle(),
        "mv_street": street(False),
        "mv_boss": boss(),
        "mv_letter": letter(),
        "mv_phone": phone(),
        "mv_receipt": receipt(),
    }
    for name, text in files.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    return sorted(files)
