/*
 * Orders scene children by depth: layerCheck gathers the non-null objects into one list for
 * MyUtil::sortY, while addBelowDoor gives a single figure the door's own child index.
 */
#include "src/frontdesk/LayerCheck.h"

#include "src/common/MyUtil.h"

void layerCheck(engine::Container& scene, const std::vector<engine::DisplayPtr>& figures,
                const std::vector<engine::DisplayPtr>& chairs, const engine::DisplayPtr& police,
                const engine::DisplayPtr& door) {
    std::vector<engine::DisplayPtr> all;
    all.reserve(figures.size() + chairs.size() + 2);
    for (const auto& f : figures)
        if (f) all.push_back(f);
    for (const auto& c : chairs)
        if (c) all.push_back(c);
    if (police) all.push_back(police);
    if (door) all.push_back(door);
    MyUtil::sortY(all, scene);
}

void addBelowDoor(engine::Container& scene, const engine::DisplayPtr& figure,
                  const engine::DisplayObject* door) {
    if (!figure) return;
    int at = door ? scene.getChildIndex(door) : -1;
    if (at < 0) {
        scene.addChild(figure);
        return;
    }
    // Taking the figure off first may move the door down a slot.
    if (figure->parent() == &scene) {
        scene.removeChild(figure.get());
        at = scene.getChildIndex(door);
    }
    // Inserting at the door's index pushes the door up one. With the figure at 2 and the door at
    // 5, the removal moves the door to 4, the figure goes in at 4 and the door is back at 5.
    scene.addChildAt(figure, at);
}
