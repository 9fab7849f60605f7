"""Cutting shapes to a circle by geometry, since the loader draws no clip paths.

A shape is flattened to rings of points (curves into short lines), moved into picture units
by its group's matrix, and cut: a filled ring keeps what lies inside the circle, joined along
the circle where it leaves and comes back; an outline keeps its pieces inside. Matrices are
SVG's (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f.
"""

import math
import re

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
CURVE_STEPS = 12
ROUND_STEPS = 64  # points on a whole circle or ellipse
ARC_STEP = math.radians(4)  # at most this much circle between two points of a join


def multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            t = math.radians(v[0])
            px, py = (v[1], v[2]) if len(v) > 2 else (0, 0)
            n = multiply(multiply((1, 0, 0, 1, px, py),
                                  (math.cos(t), math.sin(t), -math.sin(t), math.cos(t), 0, 0)),
                         (1, 0, 0, 1, -px, -py))
        else:
            raise ValueError(f"transform {name} is not supported")
        m = multiply(m, n)
    return m


def apply(m, p):
    a, b, c, d, e, f = m
    return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * e + ic * f), -(ib * e + id_ * f))


# --- flattening -----------------------------------------------------------------------------


def ellipse_points(cx, cy, rx, ry):
    return [(cx + rx * math.cos(2 * math.pi * i / ROUND_STEPS),
             cy + ry * math.sin(2 * math.pi * i / ROUND_STEPS)) for i in range(ROUND_STEPS)]


def rect_points(x, y, w, h, rx=0):
    if not rx:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    rx = min(rx, w / 2, h / 2)
    pts = []
    for (ox, oy), start in (((x + w - rx, y + rx), -90), ((x + w - rx, y + h - rx), 0),
                            ((x + rx, y + h - rx), 90), ((x + rx, y + rx), 180)):
        for i in range(7):
            t = math.radians(start + 15 * i)
            pts.append((ox + rx * math.cos(t), oy + rx * math.sin(t)))
    return pts


def path_rings(d):
    """The subpaths of path data made of absolute M, L, H, V, C, Q and Z, as
    [(points, closed)]."""
    tokens = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?", d)
    rings, pts, cmd, i = [], [], None, 0

    def num():
        nonlocal i
        i += 1
        return float(tokens[i - 1])

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                if pts:
                    rings.append((pts, True))
                pts = pts[:1]  # a drawing that goes on starts where this one did
                continue
        if cmd == "M":
            if len(pts) > 1:
                rings.append((pts, False))
            pts = [(num(), num())]
            cmd = "L"  # further pairs are lines
        elif cmd == "L":
            pts.append((num(), num()))
        elif cmd == "H":
            pts.append((num(), pts[-1][1]))
        elif cmd == "V":
            pts.append((pts[-1][0], num()))
        elif cmd in ("C", "Q"):
            p0 = pts[-1]
            ctrl = [(num(), num()) for _ in range(3 if cmd == "C" else 2)]
            for k in range(1, CURVE_STEPS + 1):
                t = k / CURVE_STEPS
                pts.append(_bezier([p0] + ctrl, t))
        else:
            raise ValueError(f"path command {cmd} is not supported: {d}")
    if len(pts) > 1:
        rings.append((pts, False))
    return rings


def _bezier(ps, t):
    while len(ps) > 1:
        ps = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(ps, ps[1:])]
    return ps[0]


# --- cutting --------------------------------------------------------------------------------


def inside(p, cx, cy, r):
    return (p[0] - cx) ** 2 + (p[1] - cy) ** 2 <= r * r + 1e-9


def _crossings(p, q, cx, cy, r):
    """The parameters t in (0, 1] where segment p-q meets the circle, in order."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    fx, fy = p[0] - cx, p[1] - cy
    a = dx * dx + dy * dy
    if a == 0:
        return []
    b = 2 * (fx * dx + fy * dy)
    c = fx * fx + fy * fy - r * r
    disc = b * b - 4 * a * c
    if disc < 0:
        return []
    s = math.sqrt(disc)
    return [t for t in sorted(((-b - s) / (2 * a), (-b + s) / (2 * a))) if 0 < t <= 1]


def _lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def _contains(poly, p):
    """Even-odd point in polygon."""
    x, y = p
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def _arc(a, b, cx, cy, r, poly):
    """Points along the circle from a to b (both left out), the way round that runs inside
    the polygon."""
    ta = math.atan2(a[1] - cy, a[0] - cx)
    tb = math.atan2(b[1] - cy, b[0] - cx)
    ccw = (tb - ta) % (2 * math.pi)  # going with increasing angle
    mid = ta + ccw / 2
    if not _contains(poly, (cx + r * 0.999 * math.cos(mid), cy + r * 0.999 * math.sin(mid))):
        ccw -= 2 * math.pi
    n = max(1, int(abs(ccw) / ARC_STEP))
    return [(cx + r * math.cos(ta + ccw * k / n), cy + r * math.sin(ta + ccw * k / n))
            for k in range(1, n)]


def clip_polygon(poly, cx, cy, r):
    """The part of a filled polygon inside the circle, as a list of rings."""
    if len(poly) < 3:
        return []
    out, exited = [], False
    for p, q in zip(poly, poly[1:] + poly[:1]):
        was_in = inside(p, cx, cy, r)
        for t in _crossings(p, q, cx, cy, r):
            x = _lerp(p, q, t)
            if not was_in and exited:
                out += _arc(out[-1], x, cx, cy, r, poly)
            exited = was_in
            out.append(x)
            was_in = not was_in
        if inside(q, cx, cy, r):
            out.append(q)
    if not out:
        # wholly outside: either round the circle or clear of it
        return [ellipse_points(cx, cy, r, r)] if _contains(poly, (cx, cy)) else []
    if exited:  # it began outside: the last exit joins the first entry
        out += _arc(out[-1], out[0], cx, cy, r, poly)
    return [out]


def clip_polyline(pts, cx, cy, r):
    """The pieces of an outline inside the circle."""
    pieces, cur = [], []
    if pts and inside(pts[0], cx, cy, r):
        cur = [pts[0]]
    for p, q in zip(pts, pts[1:]):
        was_in = inside(p, cx, cy, r)
        for t in _crossings(p, q, cx, cy, r):
            x = _lerp(p, q, t)
            if was_in:
                cur.append(x)
                pieces.append(cur)
                cur = []
            else:
                cur = [x]
            was_in = not was_in
        if inside(q, cx, cy, r):
            cur.append(q)
    if len(cur) > 1:
        pieces.append(cur)
    return [piece for piece in pieces if len(piece) > 1]


def path_data(rings, closed):
    def f(v):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"

    parts = []
    for ring in rings:
        if len(ring) < 2:
            continue
        parts.append("M" + " L".join(f"{f(x)},{f(y)}" for x, y in ring) + (" Z" if closed else ""))
    return " ".join(parts)
