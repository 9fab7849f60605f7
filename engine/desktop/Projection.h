#pragma once

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/Geometry.h"

namespace engine {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// An affine transform in 3D: p' = M p + t, with x right, y down and z into the screen.
// Rotations are right-handed about each axis: rotation (about z) turns clockwise on screen,
// a positive rotationY brings the right edge towards the viewer, a positive rotationX the
// bottom edge away from it.
struct Affine3 {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double t[3] = {0, 0, 0};

    Point3 apply(Point3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t[0],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t[1],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t[2]};
    }
    Point3 apply(Point p) const { return apply(Point3{p.x, p.y, 0}); }

    // (this * o) applies o first.
    Affine3 operator*(const Affine3& o) const {
        Affine3 r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            r.t[i] = m[i][0] * o.t[0] + m[i][1] * o.t[1] + m[i][2] * o.t[2] + t[i];
        }
        return r;
    }

    // The 2D part, for objects drawn flat.
    Matrix flat() const { return {m[0][0], m[1][0], m[0][1], m[1][1], t[0], t[1]}; }

    static Affine3 fromFlat(const Matrix& a) {
        Affine3 r;
        r.m[0][0] = a.a;
        r.m[1][0] = a.b;
        r.m[0][1] = a.c;
        r.m[1][1] = a.d;
        r.t[0] = a.tx;
        r.t[1] = a.ty;
        return r;
    }

    // Scale, then rotate about x, then y, then z, then translate.
    static Affine3 of(const DisplayObject& o);
};

// The one perspective projection for everything with a z or a 3D rotation. The eye looks
// along +z at the projection centre, focal length (stageWidth / 2) / tan(fieldOfView / 2)
// from the z = 0 plane: a point at depth z is drawn at centre + (p - centre) * f / (f + z),
// so z > 0 is farther away and smaller. About 528.27 units for the defaults.
// A PerspectiveView sets its own centre and focal length for what it holds (`focal`).
struct Projection {
    double fieldOfView = 62.410833;  // degrees
    Point centre{275, 200};          // stage units
    double stageWidth = 640;
    double focal = 0;  // above 0: the focal length itself, the field of view unused

    double focalLength() const {
        if (focal > 0) return focal;
        return (stageWidth / 2) / std::tan(fieldOfView * M_PI / 360.0);
    }
    // Whether the point lies in front of the eye, so it can be drawn.
    bool visible(Point3 p) const { return focalLength() + p.z > 1e-3; }
    Point project(Point3 p) const {
        double s = focalLength() / (focalLength() + p.z);
        return {centre.x + (p.x - centre.x) * s, centre.y + (p.y - centre.y) * s};
    }
};

}  // namespace engine
