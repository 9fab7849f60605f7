#pragma once

#include <memory>

#include "engine/display/Picture.h"

// A picture of a size and nothing else, for tests that only place and project it.
inline engine::PicturePtr sizedPicture(double w, double h) {
    auto p = std::make_shared<engine::Picture>();
    p->name = "p";
    p->width = w;
    p->height = h;
    return p;
}
