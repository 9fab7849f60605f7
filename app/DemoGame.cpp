/*
 * Fills the stage once in start() with text, pictures, a banner clip and its button, then lets the
 * runner's calls drive it. pointer() queues a sample and moves a marker; frame() refreshes the
 * status line and runs the scheduler, whose input phase hands the queued samples on to the
 * button's handler. That handler steers the banner and, like the banner's end call, leaves a
 * message in a shared status string. start() has to come first, because it makes the text and
 * marker that the other two use without a check.
 */
#include <string>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/anim/Scheduler.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"
#include "engine/display/PictureLibrary.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/timeline/SymbolLibrary.h"

namespace {

// Word wrap, outline and name keep the field's defaults; a caller that wants them sets them on the
// returned pointer.
engine::TextFieldPtr makeText(const std::string& s, double x, double y, double w, double h,
                              double size, engine::Color color, engine::TextAlign align,
                              bool bold = false) {
    auto t = std::make_shared<engine::TextField>();
    t->x = x;
    t->y = y;
    t->boxWidth = w;
    t->boxHeight = h;
    t->format.size = size;
    t->format.color = color;
    t->format.align = align;
    t->format.bold = bold;
    t->text = s;
    return t;
}

// A small scene that shows what the engine does: outlined Chinese text, wrapping, a template
// field, an SVG picture plain and dimmed, a card turned in 3D, and a layout button whose
// release plays a banner clip from a label; the banner's last frame calls its owner by name.
class DemoGame : public Game {
  public:
    void start(engine::Stage& stage, engine::Platform&) override {
        using namespace engine;
        stage_ = &stage;
        auto bg = std::make_shared<Shape>();
        // Reaches 1000 past the 640x960 stage on each side: -1000 + 2640 = 1640 across and -1000 +
        // 2960 = 1960 down.
        bg->addRect({-1000, -1000, 2640, 2960}, 0xFF0B1224);  // the letterbox bands
        bg->addRect({0, 0, 640, 960}, 0xFF14213D);
        bg->addRoundRect({24, 190, 592, 250}, 22, 0xFF1B3A4B, 0xFF2E6F73, 3);
        stage.addChild(bg);

        // Spans y -60 to -20, wholly above the stage's top edge, so it shows only where the bands
        // do.
        auto band = makeText("顶部区域", 0, -60, 640, 40, 22, 0xFF7F8FA6, TextAlign::Center);
        stage.addChild(band);

        auto title = makeText("职业介绍所 Velmora", 20, 50, 600, 70, 46, 0xFFFFFFFF,
                              TextAlign::Center, true);
        title->format.outlineColor = 0xFF101010;
        title->format.outlineWidth = 3;
        stage.addChild(title);

        stage.addChild(
            makeText("欢迎光临！这里是一段用来检查自动换行的中文说明文字，"
                     "Velmora keeps Latin words whole.\r第二行由换行符开始。",
                     40, 205, 560, 140, 24, 0xFFE8EEF2, TextAlign::Left));
        // The last child is the text just added, which also makes the unchecked cast below hold;
        // adding anything in between would break both.
        stage.getChildAt(stage.numChildren() - 1)->name = "intro_txt";
        std::static_pointer_cast<TextField>(stage.getChildAt(stage.numChildren() - 1))->wordWrap =
            true;

        // A template read as markup, its token replaced, set again.
        auto money = makeText("", 40, 350, 560, 60, 26, 0xFFFFFFFF, TextAlign::Right);
        money->setHtmlText(
            "<font color=\"#FFFFFF\" size=\"26\">借款 <font color=\"#FFCC00\" "
            "size=\"34\"><b>AAAA</b></font>円</font>");
        std::string html = money->htmlText();
        // Works on a copy of the markup, so the field changes only when it is set again. The 4 is
        // the token's length; the new text may be longer.
        html.replace(html.find("AAAA"), 4, "１２０万");
        money->setHtmlText(html);
        stage.addChild(money);

        PictureLibrary& lib = pictures();
        PicturePtr badge = lib.find("demo_badge");
        PicturePtr card = lib.find("demo_card");
        if (badge) {
            auto plain = std::make_shared<Bitmap>(badge);
            plain->x = 70;
            plain->y = 470;
            stage.addChild(plain);
            auto dim = std::make_shared<Bitmap>(badge);
            dim->x = 250;
            dim->y = 470;
            // Both bitmaps share one picture; the dimming is set on this bitmap alone, so the
            // first keeps its colours.
            dim->colorTransform = ColorTransform::dimmed(0.5);
            stage.addChild(dim);
            stage.addChild(makeText("原色", 70, 636, 160, 34, 22, 0xFFB8C4D0, TextAlign::Center));
            stage.addChild(
                makeText("变暗 0.5", 250, 636, 160, 34, 22, 0xFFB8C4D0, TextAlign::Center));
        }
        if (card) {
            // Turned about its own centre: the holder sits at the card's middle.
            auto holder = std::make_shared<Container>();
            holder->x = 490;
            holder->y = 570;
            holder->scaleX = holder->scaleY = 0.75;
            holder->rotationY = 40;
            holder->name = "card3d";
            auto pic = std::make_shared<Bitmap>(card);
            // A card 200 wide would run from -100 to 100, putting its middle on the holder's
            // origin, the point that scaling and turning leave in place.
            pic->x = -card->width / 2;
            pic->y = -card->height / 2;
            holder->addChild(pic);
            stage.addChild(holder);
        }

        // Added before the counter and the marker, so those two come later in the stage's child
        // order. A layout that fails to load leaves the rest of the scene standing.
        addTimelineDemo(stage);

        counter_ = makeText("", 20, 915, 600, 40, 22, 0xFF9FB3C8, TextAlign::Center);
        stage.addChild(counter_);

        marker_ = std::make_shared<Shape>();
        marker_->addEllipse({-14, -14, 28, 28}, 0x80FFCC00, 0xFFFFFFFF, 2);
        marker_->visible = false;
        stage.addChild(marker_);
    }

    void frame() override {
        ++frames_;
        // Built before the scheduler runs, so a status set by a handler during frame 50 is first
        // shown in frame 51.
        counter_->text = "第 " + std::to_string(frames_) + " 帧 · " + status_;
        if (scheduler_) scheduler_->runFrame(1.0 / engine::Stage::kNominalFrameRate);
    }

    engine::InputDispatcher* input() override { return input_.get(); }

    void pointer(const engine::RawPointer& p) override {
        if (input_) input_->enqueue(p);
        // The marker follows at once, while the sample waits in the queue for the next frame. It
        // is seen only between press and release.
        marker_->visible = p.kind != engine::RawPointer::Kind::Up;
        marker_->x = p.stagePoint.x;
        marker_->y = p.stagePoint.y;
    }

  private:
    // The button and banner of assets/layouts/demo_timeline.json under an owner clip that
    // offers the banner's "bannerEnd" call.
    void addTimelineDemo(engine::Stage& stage) {
        using namespace engine;
        // Both are made before the layout is read, so frames and input still run when loading
        // fails. The banner then stays null, which is harmless to the handler because the button
        // is never made either.
        scheduler_ = std::make_unique<Scheduler>(stage);
        input_ = std::make_unique<InputDispatcher>(stage);
        scheduler_->setInputPhase([this] { input_->dispatchQueued(); });
        try {
            library_.loadFile(VELMORA_ASSET_DIR "/layouts/demo_timeline.json");
        } catch (const std::exception& e) {
            engine::log::error() << e.what();
            return;
        }
        auto owner = std::make_shared<Clip>();
        owner->name = "timelineDemo";
        owner->method("bannerEnd", [this] { status_ = "横幅结束：bannerEnd 已调用"; });
        stage.addChild(owner);
        banner_ = library_.create("DemoBanner");
        banner_->name = "_banner";
        banner_->x = 120;
        banner_->y = 690;
        banner_->stop();
        banner_->visible = false;
        owner->addChild(banner_);
        auto button = library_.create("DemoButton");
        button->name = "start_btn";
        button->x = 220;
        button->y = 826;
        button->on(EventType::Release, [this](InputEvent&) {
            banner_->visible = true;
            // The flag picks the label before it flips and the message after: the first release
            // plays from "startFrame" and reports playing, the second plays from "endFrame" and
            // reports closing, the third starts over.
            banner_->gotoAndPlay(bannerOpen_ ? "endFrame" : "startFrame");
            bannerOpen_ = !bannerOpen_;
            status_ = bannerOpen_ ? "横幅播放中" : "横幅收起中";
        });
        owner->addChild(button);
    }

    // Built on the first call and kept until the program ends, shared by every DemoGame.
    engine::PictureLibrary& pictures() {
        static engine::PictureLibrary lib;
        return lib;
    }
    engine::Stage* stage_ = nullptr;
    engine::TextFieldPtr counter_;
    engine::ShapePtr marker_;
    int frames_ = 0;
    std::unique_ptr<engine::Scheduler> scheduler_;
    std::unique_ptr<engine::InputDispatcher> input_;
    engine::SymbolLibrary library_;
    engine::ClipPtr banner_;
    bool bannerOpen_ = false;
    std::string status_ = "点击开始按钮试试";
};

}  // namespace

std::unique_ptr<Game> makeDemoGame() {
    return std::make_unique<DemoGame>();
}
