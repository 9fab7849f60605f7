#pragma once

#include "engine/display/Container.h"
#include "engine/display/Geometry.h"

namespace engine {

// A container whose 3D descendants are drawn under a perspective of their own instead of the
// stage's one: the eye looks along +z at `centre` (in the container's own units) from
// `focalLength` in front of the z = 0 plane. A picture at z = 0 facing the eye shows at its
// own size; one turned about its vertical axis foreshortens, its near edge taller than the far
// one. Flat descendants are drawn as anywhere else. See "The 3D projection" in
// docs/pictures-and-text.md.
class PerspectiveView : public Container {
  public:
    Point centre{0, 0};
    double focalLength = 1000;
};

using PerspectiveViewPtr = std::shared_ptr<PerspectiveView>;

}  // namespace engine
