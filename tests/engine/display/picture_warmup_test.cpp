/*
 * Checks the two waiting lists of the warmup, one for pictures and one for text fields. Both
 * follow the same rules: nothing is kept until setTaken(true), entries come out in the order they
 * went in, one that is still waiting is not added again, and setTaken(false) empties the list.
 */
#include <gtest/gtest.h>

#include "engine/display/PictureWarmup.h"

using engine::Picture;
using engine::PicturePtr;
using engine::PictureWarmup;

namespace {

PicturePtr filePicture(const std::string& name) {
    auto p = std::make_shared<Picture>();
    p->name = name;
    p->path = "/pictures/" + name + ".svg";
    p->width = p->height = 10;
    return p;
}

}  // namespace

TEST(PictureWarmup, QueuesEachFilePictureOnceInOrderOnlyWhileTaken) {
    PictureWarmup w;
    PicturePtr a = filePicture("a"), b = filePicture("b");
    w.want(a);
    EXPECT_EQ(w.pending(), 0u) << "nobody takes them: nothing is kept";

    w.setTaken(true);
    w.want(a);
    w.want(b);
    w.want(a);        // already queued
    w.want(nullptr);  // a missing picture
    auto px = std::make_shared<engine::PixelBuffer>();
    px->width = px->height = 2;
    // One value for each pixel: 2 * 2 = 4.
    px->argb.assign(4, 0);
    w.want(Picture::fromPixels("mem", px));  // made in memory: nothing to rasterise
    // Five calls since setTaken(true) leave two entries, as the repeat, the null and the in-memory
    // picture add none.
    ASSERT_EQ(w.pending(), 2u);
    EXPECT_EQ(w.next(), a);
    EXPECT_EQ(w.next(), b);
    EXPECT_EQ(w.next(), nullptr);

    w.want(a);
    w.setTaken(false);  // the renderer let go
    EXPECT_EQ(w.pending(), 0u);
}

TEST(PictureWarmup, QueuesEachTextOnceInOrderOnlyWhileTaken) {
    PictureWarmup w;
    auto a = std::make_shared<engine::TextField>(), b = std::make_shared<engine::TextField>();
    a->text = "营业";
    b->text = "结束";
    w.wantText(a);
    EXPECT_EQ(w.pendingTexts(), 0u) << "nobody takes them: nothing is kept";

    w.setTaken(true);
    w.wantText(a);
    w.wantText(b);
    w.wantText(a);  // already queued
    w.wantText(nullptr);
    // A new text field has no text yet, unlike a and b, so it is passed over.
    w.wantText(std::make_shared<engine::TextField>());  // nothing to draw
    ASSERT_EQ(w.pendingTexts(), 2u);
    EXPECT_EQ(w.nextText(), a);
    EXPECT_EQ(w.nextText(), b);
    EXPECT_EQ(w.nextText(), nullptr);

    w.wantText(a);
    // The field queued just above was not fetched, and letting go drops it.
    w.setTaken(false);
    EXPECT_EQ(w.pendingTexts(), 0u);
}
