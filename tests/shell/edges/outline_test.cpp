#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/ValueJson.h"

namespace {

// Every stroked rounded box in the layouts, with where it is, for a failure message.
void eachStrokedRoundRect(const engine::Value& v, const std::string& where,
                          const std::function<void(const engine::Value&, const std::string&)>& fn) {
    if (auto list = v.asList()) {
        for (const engine::Value& item : *list) eachStrokedRoundRect(item, where, fn);
        return;
    }
    auto rec = v.asRecord();
    if (!rec) return;
    std::string here = v.get("name").isString() ? where + "/" + v.get("name").toString() : where;
    const std::string stroke = v.get("stroke").toString();
    const bool seen = stroke.size() == 9 && stroke.compare(1, 2, "00") != 0;  // #AARRGGBB
    if (v.get("type").toString() == "roundRect" && v.get("strokeWidth").toNumber() > 0 &&
        (seen || stroke.size() == 7))
        fn(v, here);
    for (const auto& [key, field] : *rec) eachStrokedRoundRect(field, here, fn);
}

// A box rounded by half its short side or more ends in two arcs that meet in one point, and
// the outline's mitre there draws a spike at each end: a pill keeps its radius below half.
TEST(LayoutOutlines, NoStrokedPillClosesItsArcs) {
    int boxes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_ASSET_DIR "/layouts")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto doc = engine::valuejson::decode(text.str(), &error);
        ASSERT_TRUE(doc) << entry.path() << ": " << error;
        eachStrokedRoundRect(*doc, entry.path().filename().string(),
                             [&](const engine::Value& box, const std::string& where) {
                                 ++boxes;
                                 double shortSide =
                                     std::min(box.get("w").toNumber(), box.get("h").toNumber());
                                 EXPECT_LT(box.get("radius").toNumber(), shortSide / 2) << where;
                             });
    }
    EXPECT_GT(boxes, 20) << "the layouts were not read";
}

}  // namespace
