"""A tiny SVG writer limited to what nanosvg (SDL2_image's SVG loader) renders.

Shapes, groups with transforms and linear gradients only: no text, filters, masks, clip
paths or CSS. Two-tone shading is a linear gradient with a short blend between two colours.
The loader has no clip paths, so clip_circle() cuts the shapes themselves (see clip.py).
"""

import clip

OUTLINE = "#2b2233"


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def _pct(v):
    """A gradient coordinate as a share of the shape's box: the loader reads bare numbers as
    stage units, so 0..1 must be written as 0%..100%."""
    return _fmt(float(v) * 100) + "%"


def shade(hex_colour, factor):
    """Darken (factor < 1) or lighten (factor > 1) a #rrggbb colour."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02x%02x%02x" % (max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)))


class Svg:
    def __init__(self, width, height, stroke=2.5):
        self.width = width
        self.height = height
        self.stroke = stroke  # outline width at the picture's own scale
        self.defs = []
        self.body = []
        self._grads = {}
        self._scale = [1.0]
        self._matrix = [clip.IDENTITY]
        self._clip = None  # (cx, cy, r) in picture units while clip_circle() is on

    # -- groups ------------------------------------------------------------------------
    def push(self, transform="", scale=1.0):
        """Open a group. `scale` is the group's overall scale, so outlines keep their width."""
        self.body.append(f'<g transform="{transform}">' if transform else "<g>")
        self._scale.append(self._scale[-1] * scale)
        self._matrix.append(clip.multiply(self._matrix[-1], clip.parse_transform(transform)))

    def pop(self):
        self.body.append("</g>")
        self._scale.pop()
        self._matrix.pop()

    def clip_circle(self, cx, cy, r):
        """Until clip_off(), every shape is cut to the circle (picture units); shapes wholly
        inside it are written as they are."""
        self._clip = (cx, cy, r)

    def clip_off(self):
        self._clip = None

    def _clipped(self, rings, fill, outline, opacity, width):
        """Writes the shape given as rings [(points, closed)] in the group's units cut to the
        clip circle; False when it lies wholly inside and should be written as it is."""
        m = self._matrix[-1]
        cx, cy, r = self._clip
        world = [([clip.apply(m, p) for p in pts], closed) for pts, closed in rings]
        if all(clip.inside(p, cx, cy, r) for pts, _ in world for p in pts):
            return False
        inv = clip.invert(m)
        # as a mask would: the fill is cut along the circle, and the outline keeps only its
        # own pieces, drawing no line along the cut
        if fill != "none":
            d = clip.path_data(
                [[clip.apply(inv, p) for p in ring]
                 for pts, _ in world for ring in clip.clip_polygon(pts, cx, cy, r)], True)
            if d:
                self.body.append(f'<path d="{d}" {self._paint(fill, False, opacity, width)}/>')
        if outline:
            pieces = []
            for pts, closed in world:
                pieces += clip.clip_polyline(pts + pts[:1] if closed else pts, cx, cy, r)
            d = clip.path_data([[clip.apply(inv, p) for p in piece] for piece in pieces], False)
            if d:
                self.body.append(f'<path d="{d}" {self._paint("none", outline, opacity, width)}/>')
        return True
        if outline:
            pieces = []
            for pts, closed in world:
                if filled and closed:
                    continue
                pieces += clip.clip_polyline(pts + pts[:1] if closed else pts, cx, cy, r)
            d = clip.path_data([[clip.apply(inv, p) for p in piece] for piece in pieces], False)
            if d:
                self.body.append(f'<path d="{d}" {self._paint("none", outline, opacity, width)}/>')
        return True

    def sw(self, factor=1.0):
        return self.stroke * factor / self._scale[-1]

    # -- paint -------------------------------------------------------------------------
    def two_tone(self, colour, direction="h", at=0.7, dark=0.86):
        """A fill that is `colour` up to `at` and a darker shade after it (light from the left
        or from the top)."""
        key = (colour, direction, at, dark)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            x2, y2 = ("100%", "0%") if direction == "h" else ("0%", "100%")
            self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">')
            lo, hi = max(0.0, at - 0.07), min(1.0, at + 0.07)
            d = shade(colour, dark)
            self.defs.append(f'<stop offset="{_fmt(lo)}" stop-color="{colour}"/>')
            self.defs.append(f'<stop offset="{_fmt(hi)}" stop-color="{d}"/>')
            self.defs.append("</linearGradient>")
            self._grads[key] = gid
        return f"url(#{self._grads[key]})"

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A smooth linear gradient: stops = [(offset, colour), ...]."""
        key = (tuple(stops), x1, y1, x2, y2)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self.defs.append(f'<linearGradient id="{gid}" x1="{_pct(x1)}" y1="{_pct(y1)}" '
                             f'x2="{_pct(x2)}" y2="{_pct(y2)}">')
            for off, col in stops:
                self.defs.append(f'<stop offset="{_fmt(off)}" stop-color="{col}"/>')
            self.defs.append("</linearGradient>")
            self._grads[key] = gid
        return f"url(#{self._grads[key]})"

    # -- shapes ------------------------------------------------------------------------
    def _paint(self, fill, outline, opacity, width, cap="round"):
        a = f'fill="{fill}"'
        if outline:
            col = OUTLINE if outline is True else outline
            w = self.sw(width)
            a += (f' stroke="{col}" stroke-width="{_fmt(w)}" stroke-linejoin="round" '
                  f'stroke-linecap="{cap}"')
        if opacity is not None and opacity < 1:
            a += f' opacity="{_fmt(opacity)}"'
        return a

    def path(self, d, fill="none", outline=True, opacity=None, width=1.0):
        if self._clip and self._clipped(clip.path_rings(d), fill, outline, opacity, width):
            return
        self.body.append(f'<path d="{d}" {self._paint(fill, outline, opacity, width)}/>')

    def circle(self, cx, cy, r, fill, outline=True, opacity=None, width=1.0):
        if self._clip and self._clipped([(clip.ellipse_points(cx, cy, r, r), True)], fill,
                                        outline, opacity, width):
            return
        self.body.append(f'<circle cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}" '
                         f'{self._paint(fill, outline, opacity, width)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, opacity=None, width=1.0):
        if self._clip and self._clipped([(clip.ellipse_points(cx, cy, rx, ry), True)], fill,
                                        outline, opacity, width):
            return
        self.body.append(f'<ellipse cx="{_fmt(cx)}" cy="{_fmt(cy)}" rx="{_fmt(rx)}" '
                         f'ry="{_fmt(ry)}" {self._paint(fill, outline, opacity, width)}/>')

    def rect(self, x, y, w, h, fill, rx=0, outline=True, opacity=None, width=1.0):
        if self._clip and self._clipped([(clip.rect_points(x, y, w, h, rx), True)], fill,
                                        outline, opacity, width):
            return
        r = f' rx="{_fmt(rx)}"' if rx else ""
        self.body.append(f'<rect x="{_fmt(x)}" y="{_fmt(y)}" width="{_fmt(w)}" '
                         f'height="{_fmt(h)}"{r} {self._paint(fill, outline, opacity, width)}/>')

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=1.0, opacity=None):
        self.path(f"M{_fmt(x1)},{_fmt(y1)} L{_fmt(x2)},{_fmt(y2)}", "none", colour, opacity,
                  width)

    def polygon(self, pts, fill, outline=True, opacity=None, width=1.0):
        d = "M" + " L".join(f"{_fmt(x)},{_fmt(y)}" for x, y in pts) + " Z"
        self.path(d, fill, outline, opacity, width)

    # -- output ------------------------------------------------------------------------
    def text(self):
        w, h = _fmt(self.width), _fmt(self.height)
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
               f'viewBox="0 0 {w} {h}">']
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"
