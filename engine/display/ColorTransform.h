#pragma once

namespace engine {

// Per-channel multiply then add (offsets in 0..255 units), as the layouts' colour effects use.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform dimmed(double factor = 0.5) {
        ColorTransform c;
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = factor;
        return c;
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }

    // The transform of a child drawn inside a parent: the child's applies first.
    ColorTransform concat(const ColorTransform& child) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * child.redMultiplier;
        r.greenMultiplier = greenMultiplier * child.greenMultiplier;
        r.blueMultiplier = blueMultiplier * child.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * child.alphaMultiplier;
        r.redOffset = redOffset + redMultiplier * child.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * child.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * child.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * child.alphaOffset;
        return r;
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace engine
