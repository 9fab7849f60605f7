/*
 * Builds an object's local 3D transform from its scale, rotations and position.
 */
#include "engine/desktop/Projection.h"

namespace engine {

Affine3 Affine3::of(const DisplayObject& o) {
    // Without a tilt the 2D matrix is enough, and z only sets the depth.
    if (o.rotationX == 0 && o.rotationY == 0) {
        Affine3 r = fromFlat(o.localMatrix());
        r.t[2] = o.z;
        return r;
    }
    auto rad = [](double deg) { return deg * M_PI / 180.0; };
    Affine3 s, rx, ry, rz, tr;
    s.m[0][0] = o.scaleX;
    s.m[1][1] = o.scaleY;
    double cx = std::cos(rad(o.rotationX)), sx = std::sin(rad(o.rotationX));
    rx.m[1][1] = cx;
    rx.m[1][2] = -sx;
    rx.m[2][1] = sx;
    rx.m[2][2] = cx;
    double cy = std::cos(rad(o.rotationY)), sy = std::sin(rad(o.rotationY));
    ry.m[0][0] = cy;
    ry.m[0][2] = sy;
    ry.m[2][0] = -sy;
    ry.m[2][2] = cy;
    double cz = std::cos(rad(o.rotation)), sz = std::sin(rad(o.rotation));
    rz.m[0][0] = cz;
    rz.m[0][1] = -sz;
    rz.m[1][0] = sz;
    rz.m[1][1] = cz;
    tr.t[0] = o.x;
    tr.t[1] = o.y;
    tr.t[2] = o.z;
    // Applied right to left. With scaleX 2 and rotationY 90, point (1, 0) scales to (2, 0), then
    // turns to z = -2, nearer the viewer.
    return tr * rz * ry * rx * s;
}

}  // namespace engine
