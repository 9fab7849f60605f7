#pragma once

#include <memory>
#include <vector>

#include "engine/display/Container.h"

// The depth order of the shop floor: the figures, the chair holders, the police figure and
// the door trade the child slots they hold in the scene so that whatever stands lower on the
// screen is drawn in front. Null entries are left out; the scene's other children keep their
// places, and objects already in order are not moved.
void layerCheck(engine::Container& scene, const std::vector<engine::DisplayPtr>& figures,
                const std::vector<engine::DisplayPtr>& chairs, const engine::DisplayPtr& police,
                const engine::DisplayPtr& door);

// The same for a list of figures of any display class (the scene's pool of customers).
template <class Figure>
void layerCheck(engine::Container& scene, const std::vector<std::shared_ptr<Figure>>& figures,
                const std::vector<engine::DisplayPtr>& chairs, const engine::DisplayPtr& police,
                const engine::DisplayPtr& door) {
    layerCheck(scene, std::vector<engine::DisplayPtr>(figures.begin(), figures.end()), chairs,
               police, door);
}

// Adds a new figure to the scene just below the door (on top when there is no door there).
void addBelowDoor(engine::Container& scene, const engine::DisplayPtr& figure,
                  const engine::DisplayObject* door);
