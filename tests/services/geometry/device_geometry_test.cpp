#include <gtest/gtest.h>

#include "src/services/DeviceGeometry.h"

TEST(DeviceGeometry, FollowsTheScreensAspect) {
    struct Case {
        int w, h;
        const char* os;
        int displayWidth, displaynHeight;
    } cases[] = {
        {640, 960, "Linux", 640, 960},     // the stage's own aspect
        {1280, 1920, "Linux", 640, 960},   // same aspect, more pixels
        {1024, 768, "Linux", 1280, 960},   // wider: width grows
        {640, 1136, "Linux", 640, 1136},   // taller: bands of 88
        {640, 1059, "Linux", 640, 1059},   // extra height 99
        {640, 1060, "Linux", 640, 1060},   // extra height 100
        {1080, 2340, "Linux", 640, 1386},  // 2340/1080*640 = 1386.67, cut
        {640, 1136, "Windows 10", 640, 960}, {1024, 768, "Windows", 640, 960},
    };
    for (const Case& c : cases) {
        DeviceGeometry g = computeDeviceGeometry(c.w, c.h, c.os);
        EXPECT_EQ(g.displayWidth, c.displayWidth) << c.w << "x" << c.h << " " << c.os;
        EXPECT_EQ(g.displaynHeight, c.displaynHeight) << c.w << "x" << c.h << " " << c.os;
    }
}
