/*
 * Builds clips from JSON layouts through SymbolLibrary and checks the class, placement, scripts
 * and errors that come out. bind ties a symbol name to a C++ class, loading adds the symbols, and
 * create and its variants make the clips. Some of the classes here write what they can see during
 * construction into a shared journal, which shows the order in which nested children are built.
 * The error tests load broken layouts and compare the file, symbol and field a LayoutError
 * carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/timeline/SymbolLibrary.h"

using namespace engine;

namespace {

const std::string kDir = VELMORA_FIXTURE_DIR "/layouts/";

// Shared by the bound classes, as the library runs their constructors itself and passes them the
// layout content alone. A test that reads it must clear it first, or it also sees entries from
// earlier tests.
std::vector<std::string> journal;

// Name, position and children are read inside the constructor, so the entry proves they were set
// before the body ran.
class Inner : public Clip {
  public:
    explicit Inner(const ClipContent& c) : Clip(c) {
        journal.push_back("Inner as " + name + " at " + std::to_string(int(x)) +
                          (find("_img") ? " with _img" : " without _img"));
    }
};

class Window : public Clip {
  public:
    explicit Window(const ClipContent& c) : Clip(c) {
        in = std::dynamic_pointer_cast<Inner>(find("_in"));
        // The cast gives null when _in is missing or isn't an Inner, and the journal then says
        // nothing.
        journal.push_back(std::string("Window sees ") + (in ? "an Inner" : "nothing"));
        stop();  // the layout would play it; this screen opens on request
    }
    std::shared_ptr<Inner> in;
};

class Office : public Clip {
  public:
    explicit Office(const ClipContent& c) : Clip(c) {
        window = std::dynamic_pointer_cast<Window>(find("_window"));
        // -1 marks a missing window, which 0 could not do because it is a valid position.
        windowX = window ? window->x : -1;
        auto img = find("_window._in._img");
        journal.push_back(std::string("Office sees ") + (img ? "_window._in._img" : "nothing"));
        // Clips further down reach these by name through their owners; calls keeps the order.
        method("windowOpened", [this] { calls.push_back("windowOpened"); });
        method("innerDone", [this] { calls.push_back("innerDone"); });
    }
    std::shared_ptr<Window> window;
    double windowX = 0;
    std::vector<std::string> calls;
};

// Gives a fresh library per call, so symbols added by one test don't show up in another.
SymbolLibrary nestedLibrary() {
    SymbolLibrary lib;
    lib.bind<Inner>("Inner");
    lib.bind<Window>("Window");
    lib.bind<Office>("Office");
    lib.loadFile(kDir + "nested.json");
    return lib;
}

void tick(Clip& c, int n) {
    for (int i = 0; i < n; ++i) c.advanceTimeline();
}

}  // namespace

// Innermost first: Inner is complete before Window's body runs, and Window before Office's. That
// is what lets Office read the window's x and find the picture two clips down.
TEST(SymbolClasses, ChildrenAreWiredBeforeTheConstructorBodyInnerFirst) {
    journal.clear();
    SymbolLibrary lib = nestedLibrary();
    auto office = lib.createAs<Office>("Office");
    ASSERT_TRUE(office);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Inner as _in at 5 with _img", "Window sees an Inner",
                                        "Office sees _window._in._img"}));
    EXPECT_DOUBLE_EQ(office->windowX, 100);
    EXPECT_EQ(office->window->in->symbolName, "Inner");
    auto cost = office->findAs<TextField>("cost_txt");
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->text, "费用");
    EXPECT_EQ(cost->format.color, 0xFFFFFFFFu);
    EXPECT_EQ(cost->format.outlineColor, 0xFF000000u);
    EXPECT_DOUBLE_EQ(cost->format.outlineWidth, 3);
    EXPECT_EQ(cost->format.align, TextAlign::Center);
    EXPECT_TRUE(cost->wordWrap);
    EXPECT_DOUBLE_EQ(cost->boxWidth, 200);
}

TEST(SymbolClasses, LastFrameScriptsCallTheirOwnerByName) {
    SymbolLibrary lib = nestedLibrary();
    auto office = lib.createAs<Office>("Office");
    tick(*office, 4);  // Inner: first tick, then 2, 3, 4 -> stop and call
    EXPECT_EQ(office->calls, (std::vector<std::string>{"innerDone"}));
    EXPECT_FALSE(office->window->in->isPlaying());
    // The window was stopped by its constructor, yet its Inner played on. Having entered frame 1
    // in the first four ticks, the window needs seven more to reach 8, and Inner, at rest on its
    // last frame, reports nothing new.
    office->window->play();
    tick(*office, 7);
    EXPECT_EQ(office->calls, (std::vector<std::string>{"innerDone", "windowOpened"}));
    EXPECT_EQ(office->window->currentFrame(), 8);
}

// Reads x but writes visible in its constructor, so the two can be told apart later: the first
// stays under the timeline, the second becomes code's.
class SelfHiding : public Clip {
  public:
    explicit SelfHiding(const ClipContent& c) : Clip(c) {
        placedAt = x;
        visible = false;  // a pop-up that waits to be opened
    }
    double placedAt = 0;
};

TEST(SymbolClasses, WhatAConstructorDoesToItselfOutlivesItsPlacement) {
    SymbolLibrary lib;
    lib.bind<SelfHiding>("Pop");
    lib.loadString(R"({"symbols": [
      {"name": "Pop", "frames": 2},
      {"name": "Scene", "frames": 3, "children": [
        {"kind": "symbol", "name": "pop", "symbol": "Pop", "x": 40,
         "keyframes": [{"frame": 3, "visible": true, "x": 60}]}]}]})",
                   "inline.json");
    auto scene = lib.create("Scene");
    auto pop = scene->findAs<SelfHiding>("pop");
    ASSERT_TRUE(pop);
    EXPECT_DOUBLE_EQ(pop->placedAt, 40);
    EXPECT_FALSE(pop->visible);
    // Keyframe 3 asks for visible and x 60. x was left alone by code and follows; visible was
    // written by the constructor and keeps its false.
    scene->gotoAndStop(3);
    EXPECT_FALSE(pop->visible);  // code's since the constructor
    EXPECT_DOUBLE_EQ(pop->x, 60);
}

TEST(SymbolLibraryTest, LookupMayFail) {
    SymbolLibrary lib = nestedLibrary();
    EXPECT_EQ(lib.tryCreate("OpenningZ"), nullptr);
    EXPECT_THROW(lib.create("OpenningZ"), LayoutError);
    auto plain = lib.create("Inner");
    EXPECT_TRUE(lib.has("Window"));
    EXPECT_EQ(lib.createAs<Window>("Inner"), nullptr);  // exists, but of another class
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->totalFrames(), 4);
}

TEST(SymbolLibraryTest, LayoutScriptsKeyframesAndSpans) {
    SymbolLibrary lib;
    lib.setPictureResolver([](const std::string& n) -> PicturePtr {
        // Null means the picture isn't known, and a load that asks for it then fails with an error
        // naming the field.
        if (n != "wallClose") return nullptr;
        auto p = std::make_shared<Picture>();
        p->name = n;
        p->width = 40;
        p->height = 20;
        return p;
    });
    std::vector<std::string> sounds;
    lib.loadString(R"({"symbols": [{
      "name": "RoomUnlockMC", "frames": 37,
      "labels": [{"name": "endFrame", "frame": 30}],
      "children": [
        {"kind": "shape", "name": "star", "items": [
           {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]], "fill": "#80FFCC00"}],
         "keyframes": [{"frame": 1, "x": 0, "alpha": 0, "tween": true}, {"frame": 11, "x": 100, "alpha": 1}]},
        {"kind": "picture", "name": "close_btn", "picture": "wallClose", "x": 500},
        {"kind": "shape", "name": "flash", "from": 5, "to": 8,
         "items": [{"type": "roundRect", "w": 10, "h": 10, "radius": 2, "stroke": "#000000", "strokeWidth": 1}]}
      ],
      "scripts": {
        "1": [{"hide": "close_btn"}, {"sound": "chain"}],
        "22": [{"show": "close_btn"}],
        "25": [{"gotoAndPlay": "endFrame"}],
        "37": ["stop"]
      }}]})",
                   "inline.json");
    auto c = lib.create("RoomUnlockMC");
    lib.setSoundHook([&](const std::string& s) { sounds.push_back(s); });  // set late: still heard
    auto btn = c->findAs<Bitmap>("close_btn");
    ASSERT_TRUE(btn && btn->picture);
    EXPECT_DOUBLE_EQ(btn->picture->width, 40);
    EXPECT_DOUBLE_EQ(btn->x, 500);
    auto star = c->findAs<Shape>("star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->items.at(0).fill, 0x80FFCC00u);
    EXPECT_EQ(c->find("flash"), nullptr);
    tick(*c, 1);
    EXPECT_FALSE(btn->visible);
    EXPECT_EQ(sounds, (std::vector<std::string>{"chain"}));
    tick(*c, 5);  // frame 6: midway through the star's tween, flash on stage
    // (6 - 1) / (11 - 1) is half of the way, so x is 50 of 100 and alpha 0.5.
    EXPECT_DOUBLE_EQ(star->x, 50);
    EXPECT_DOUBLE_EQ(star->alpha, 0.5);
    EXPECT_NE(c->find("flash"), nullptr);
    tick(*c, 16);
    EXPECT_EQ(c->currentFrame(), 22);
    EXPECT_TRUE(btn->visible);
    // The ticks enter 23, 24 and 25, and the jump to 30 happens inside the third.
    tick(*c, 3);  // 25 jumps to the label at 30
    EXPECT_EQ(c->currentFrame(), 30);
    // Seven ticks go from 30 to 37, where stop holds the clip for the other thirteen.
    tick(*c, 20);
    EXPECT_EQ(c->currentFrame(), 37);
    EXPECT_FALSE(c->isPlaying());
}

// Every bad layout names its file, symbol and field; a failed load adds nothing.
TEST(SymbolLibraryTest, BadLayoutsAreClearErrors) {
    // An empty symbol or field is an expectation too: text that can't be parsed has no place in
    // the layout to name.
    struct Case {
        const char* file;
        const char* symbol;
        const char* field;
        const char* says;
    } cases[] = {
        {"malformed.json", "", "", "malformed JSON"},
        {"missing_symbol.json", "Holder", "children[1].symbol", "NoSuchWindow"},
        {"wrong_type.json", "Panel", "children[0].format.size", "expected a number"},
        {"unknown_picture.json", "Wall", "children[1].picture", "noSuchPicture"},
    };
    for (const Case& k : cases) {
        SymbolLibrary lib;
        // Knows wallHaikei and nothing else, so unknown_picture.json fails at its second child.
        lib.setPictureResolver([](const std::string& n) -> PicturePtr {
            return n == "wallHaikei" ? std::make_shared<Picture>() : nullptr;
        });
        try {
            lib.loadFile(kDir + k.file);
            ADD_FAILURE() << k.file << " loaded";
        } catch (const LayoutError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(k.file), std::string::npos) << what;
            EXPECT_EQ(e.symbol(), k.symbol) << what;
            EXPECT_EQ(e.field(), k.field) << what;
            EXPECT_NE(what.find(k.says), std::string::npos) << what;
            if (*k.field) {
                EXPECT_NE(what.find(k.field), std::string::npos) << what;
            }
        }
        EXPECT_TRUE(lib.names().empty()) << k.file;
    }
}

// Each text breaks a rule of the layout format, and the error has to point at the spot. Paths
// count children, items and actions from zero, but a script is named by its frame: scripts.1[0] is
// the first action on frame 1, and scripts.6 is refused because that symbol has five frames.
TEST(SymbolLibraryTest, StrictFieldsInline) {
    struct Case {
        const char* json;
        const char* field;
        const char* says;
        const char* symbol = nullptr;  // checked when given
    } cases[] = {
        {R"({"symbols": [{"name": "A", "frame": 3}]})", "frame", "unknown field"},
        {R"({"symbols": [{"name": "A", "frames": 2.5}]})", "frames", "whole number"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "shape", "items": [], "colour": 1}]}]})",
         "children[0].colour", "unknown field"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "sprite"}]}]})", "children[0].kind",
         "expected shape"},
        {R"({"symbols": [{"name": "A", "frames": 5, "scripts": {"6": ["stop"]}}]})", "scripts.6",
         "frame number"},
        {R"({"symbols": [{"name": "A", "scripts": {"1": ["halt"]}}]})", "scripts.1[0]", "halt"},
        {R"({"symbols": [{"name": "A", "scripts": {"1": [{"gotoAndPlay": "endFrame"}]}}]})",
         "scripts.1[0].gotoAndPlay", "no label"},
        {R"({"symbols": [{"name": "A", "scripts": {"1": [{"hide": "close_btn"}]}}]})",
         "scripts.1[0]", "close_btn"},
        {R"({"symbols": [{"name": "A", "frames": 9, "children": [{"kind": "shape", "items": [],
             "keyframes": [{"frame": 5}, {"frame": 3}]}]}]})",
         "children[0].keyframes[1].frame", "increasing"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "shape", "items": [], "mask": "m"}]}]})",
         "children[0].mask", "no sibling"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "shape", "items": [
             {"type": "rect", "w": 1, "h": 1, "fill": "red"}]}]}]})",
         "children[0].items[0].fill", "colour"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "symbol", "symbol": "B"}]},
                         {"name": "B", "children": [{"kind": "symbol", "symbol": "A"}]}]})",
         "children[0].symbol", "contains itself"},
        // Numbers too big for a double stop the JSON reading at once; the error still names
        // the symbol (also when its name comes later in the text) and the field.
        {R"({"symbols": [{"name": "A", "children": [{"kind": "shape", "items": [
             {"type": "rect", "w": 1, "h": -3e400}]}]}]})",
         "children[0].items[0].h", "too big", "A"},
        {R"({"symbols": [{"name": "A"}, {"children": [{"kind": "shape", "items": [], "x": 1e999}],
             "name": "Later"}]})",
         "children[0].x", "too big", "Later"},
        {R"({"symbols": [{"name": "A", "children": [{"kind": "shape", "items": [
             {"type": "poly", "points": [[0, 0], [1, 2e308]]}]}]}]})",
         "children[0].items[0].points[1][1]", "too big", "A"},
        {R"({"symbols": [], "extra": 1e400})", "extra", "too big", ""},
    };
    for (const Case& k : cases) {
        // A new library per case, since many of the texts define the same symbol A and a repeated
        // name is an error of its own.
        SymbolLibrary lib;
        try {
            lib.loadString(k.json, "inline.json");
            ADD_FAILURE() << k.json << " loaded";
        } catch (const LayoutError& e) {
            EXPECT_EQ(e.file(), "inline.json");
            EXPECT_EQ(e.field(), k.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
            // Null skips this check, while an empty string demands that the error names no symbol,
            // as for a number outside the symbols list.
            if (k.symbol) {
                EXPECT_EQ(e.symbol(), k.symbol) << e.what();
            }
        }
    }
}

TEST(SymbolLibraryTest, ALoadFailingHalfwayKeepsTheLibraryAsItWas) {
    SymbolLibrary lib = nestedLibrary();
    auto before = lib.names();
    // Fine is valid and comes before the duplicate Inner, so adding symbols one at a time would
    // leave it behind.
    EXPECT_THROW(
        lib.loadString(R"({"symbols": [{"name": "Fine"}, {"name": "Inner"}]})", "dup.json"),
        LayoutError);  // Inner is already there
    EXPECT_EQ(lib.names(), before);
    EXPECT_FALSE(lib.has("Fine"));
    // A later file may place symbols of an earlier one.
    lib.loadString(
        R"({"symbols": [{"name": "Fine", "children": [{"kind": "symbol", "name": "o", "symbol": "Office"}]}]})",
        "later.json");
    // Office was bound and loaded before this layout, and the child still comes out as that class.
    auto fine = lib.create("Fine");
    EXPECT_TRUE(std::dynamic_pointer_cast<Office>(fine->find("o")));
}

namespace {
// Takes a further constructor argument after the layout content and keeps a reference to it, so
// the string must outlive the clip.
class OfficeWithOwner : public Office {
  public:
    OfficeWithOwner(const ClipContent& c, std::string& owner) : Office(c), ownerName(owner) {}
    std::string& ownerName;
};
}  // namespace

TEST(SymbolLibraryTest, CodeCanMakeASymbolAsAClassWithArguments) {
    SymbolLibrary lib = nestedLibrary();
    std::string owner = "shell";
    journal.clear();
    // The class given here takes the place of the Office bound to that name, and owner is handed
    // on to its constructor.
    auto o = lib.createWith<OfficeWithOwner>("Office", owner);
    ASSERT_TRUE(o);
    // Equal addresses show that the string was passed through by reference and not copied on the
    // way.
    EXPECT_EQ(&o->ownerName, &owner);
    ASSERT_TRUE(o->window);  // the layout's bound children are still their classes
    EXPECT_TRUE(o->window->in);
    EXPECT_EQ(lib.createWith<OfficeWithOwner>("NoSuchSymbol", owner), nullptr);
}
