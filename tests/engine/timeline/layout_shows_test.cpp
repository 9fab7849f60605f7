#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/timeline/LayoutShows.h"

using namespace engine;

namespace {

// A screen with a background, an icon, a fading-in badge, a hidden dialog and one parked off
// the stage, a panel symbol of its own, a text written twice, an empty text, a picture shown
// for a moment and a picture and a text that come later.
const char* kScreen = R"({"symbols": [
  {"name": "Panel", "children": [
    {"kind": "picture", "name": "_frame", "picture": "panel_frame"},
    {"kind": "text", "name": "_title", "text": "订单", "format": {"size": 28}}]},
  {"name": "Dialog", "children": [
    {"kind": "picture", "name": "_bg", "picture": "dialog_bg"}]},
  {"name": "Screen", "frames": 40, "children": [
    {"kind": "picture", "name": "_icon", "picture": "icon"},
    {"kind": "picture", "name": "_bg", "picture": "background"},
    {"kind": "picture", "name": "_badge", "picture": "badge", "alpha": 0},
    {"kind": "symbol", "name": "_dialog", "symbol": "Dialog", "visible": false},
    {"kind": "symbol", "name": "_parked", "symbol": "Dialog", "x": 3000},
    {"kind": "symbol", "name": "_panel", "symbol": "Panel"},
    {"kind": "text", "name": "_a", "text": "营业", "format": {"size": 28}},
    {"kind": "text", "name": "_b", "text": "营业", "format": {"size": 28}},
    {"kind": "text", "name": "_c", "text": "营业", "format": {"size": 40}},
    {"kind": "text", "name": "_empty", "text": ""},
    {"kind": "picture", "name": "_late", "picture": "late", "from": 20},
    {"kind": "picture", "name": "_brief", "picture": "brief", "from": 5, "to": 8},
    {"kind": "text", "name": "_lateText", "text": "结束", "from": 30}]}]})";

struct ScreenLibrary {
    SymbolLibrary lib;
    std::map<std::string, PicturePtr> pictures;

    ScreenLibrary() {
        const std::map<std::string, int> sides = {
            {"background", 640},  {"icon", 60},  {"badge", 80}, {"dialog_bg", 500},
            {"panel_frame", 300}, {"late", 200}, {"brief", 50}};
        for (const auto& [name, side] : sides) {
            auto p = std::make_shared<Picture>();
            p->name = name;
            p->width = p->height = side;
            pictures[name] = p;
        }
        lib.setPictureResolver([this](const std::string& n) -> PicturePtr {
            auto it = pictures.find(n);
            return it == pictures.end() ? nullptr : it->second;
        });
        lib.loadString(kScreen, "screen.json");
    }
};

std::vector<std::string> namesOf(const LayoutShows& s) {
    std::vector<std::string> out;
    for (const PicturePtr& p : s.pictures) out.push_back(p->name);
    return out;
}

std::vector<std::string> textsOf(const LayoutShows& s) {
    std::vector<std::string> out;
    for (const auto& t : s.texts) out.push_back(t->text + "@" + std::to_string(t->format.size));
    return out;
}

}  // namespace

// What a screen shows first: frame 1's pictures, the largest first, its own symbols' included
// and hidden or parked ones left out (a fading-in one kept); each text once as the layout
// writes it.
TEST(LayoutShows, AScreensFirstFrameLargestFirstWithoutHiddenOnes) {
    ScreenLibrary s;
    LayoutShows first = layoutShows(s.lib, "Screen");
    EXPECT_EQ(namesOf(first),
              (std::vector<std::string>{"background", "panel_frame", "badge", "icon"}));
    EXPECT_EQ(textsOf(first),
              (std::vector<std::string>{"订单@28.000000", "营业@28.000000", "营业@40.000000"}));
    const TextField& t = *first.texts[1];
    EXPECT_DOUBLE_EQ(t.boxWidth, 100);  // the layout's defaults, as its fields are made
    EXPECT_EQ(t.format.size, 28);
}

// A stretch of a movie: what shows on its frames, the later pictures in the order they come,
// those over before it left out.
TEST(LayoutShows, AStretchOfFramesTheLaterOnesFollowInTheirOrder) {
    ScreenLibrary s;
    EXPECT_EQ(
        namesOf(layoutShows(s.lib, "Screen", 1, 40)),
        (std::vector<std::string>{"background", "panel_frame", "badge", "icon", "brief", "late"}));
    EXPECT_EQ(textsOf(layoutShows(s.lib, "Screen", 1, 25)).size(), 3u);
    EXPECT_EQ(textsOf(layoutShows(s.lib, "Screen", 1, 40)).back(), "结束@24.000000");
    LayoutShows end = layoutShows(s.lib, "Screen", 35, 40);
    EXPECT_EQ(namesOf(end),
              (std::vector<std::string>{"background", "panel_frame", "late", "badge", "icon"}))
        << "what stands on frame 35 first, the largest first";
    EXPECT_EQ(textsOf(end).back(), "结束@24.000000");
    EXPECT_TRUE(layoutShows(s.lib, "NoSuchSymbol").pictures.empty());
}
