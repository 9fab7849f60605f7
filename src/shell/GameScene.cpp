/*
 * Runs the play screens on top of one shared `state` and calls up the menu panel and the ending
 * over them. A switch starts in toFront or toOffice and passes through two fades: the first ends
 * by destroying the old screens, the second by creating the new one. Both fades use the single
 * `tween` member, so a later switch cancels an earlier one. The screens come back here through the
 * callbacks made in links().
 */
#include "src/shell/GameScene.h"

#include "engine/platform/Log.h"
#include "src/common/MyUtil.h"
#include "src/frontdesk/FrontScene.h"
#include "src/game/OfficeScene.h"
#include "src/menu/SettingPanel.h"
#include "src/services/SaveData.h"
#include "src/services/ScreenWarmup.h"
#include "src/shell/Main.h"
#include "src/shell/MovieClass.h"
#include "src/shell/Tutorial_pop.h"

// The save record and the tables are dereferenced at once, so Main must have opened the one and
// built the other before it makes this scene.
GameScene::GameScene(const engine::ClipContent& layout, Main& m)
    : TopScene(layout), main(m), so(*m.so), state(*m.so, *m._tables, m.platform().random) {
    _base = findAs<engine::Clip>("_base");
    fadeoutMC = find("fadeoutMC");
    if (!_base) engine::log::warning() << "GameScene: the layout has no _base clip";
    if (fadeoutMC)
        fadeoutMC->visible = false;
    else
        engine::log::warning() << "GameScene: the layout has no fadeoutMC";

    setting_pop = findAs<SettingPanel>("_setting");
    if (setting_pop) {
        setting_pop->_init(main.services(),
                           {&state, [this] { close_setting(); }, [this] { openReviewPage(); }});
        // Connected only when the panel exists, because the handler calls it without a test.
        menuReload_ = state.onChange([this] { setting_pop->_reload(); });
    } else
        engine::log::warning() << "GameScene: the layout has no SettingPanel _setting";
}

GameScene::~GameScene() {
    // A fade outliving the scene must not call back into it.
    if (tween) {
        tween->clearOnComplete();
        tween->stop();
    }
}

void GameScene::_start() {
    office_start(false);
}

void GameScene::prepare(const Services& services) {
    TopScene::prepare(services);
    prepareScreen(services, "OfficeScene");
}

void GameScene::_remove() {
    // The menu's fades, page turn and card slide may still be running.
    if (setting_pop) setting_pop->_remove();
    if (movie) {
        movie->_remove();
        movie->removeFromParent();
        movie.reset();
    }
    // The fade is cut off before the screens go: left running, its callback would open the next
    // screen in a scene already taken down.
    if (tween) {
        tween->clearOnComplete();
        tween->stop();
        tween.reset();
    }
    destroyScenes();
}

void GameScene::isInterAdStarting(bool starting) {
    interAdStarting_ = starting;
    // Only a day this paused goes on at the close: one paused by the menu panel, the counter
    // or a phone topic waits for its own resume.
    if (!starting) {
        // Copied and cleared before the resume, so a second close in a row finds false and does
        // nothing.
        const bool resume = pausedForInterAd_;
        pausedForInterAd_ = false;
        if (resume && frontScene && frontScene->isStart() && frontScene->isPause())
            frontScene->_moveStart();
        return;
    }
    // A second opening in a row finds the day already paused and returns with pausedForInterAd_
    // still true, so the close resumes it all the same.
    if (!frontScene || !frontScene->isStart() || frontScene->isPause()) return;
    frontScene->_pause();
    pausedForInterAd_ = true;
}

bool GameScene::dayRunning() const {
    return frontScene && frontScene->isStart();
}

void GameScene::after_Review() {
    state._save();
    state._loadSaveData();
}

// Each link holds a bare `this`, so a screen given these links must not outlive the scene; _remove
// drops both.
GameLinks GameScene::links() {
    GameLinks l;
    l.toFront = [this](int boostRank) { toFront(boostRank); };
    l.toOffice = [this](bool fromFront) { toOffice(fromFront); };
    l.pushSettingBtn = [this] { pushSettingBtn(); };
    l.playEnding = [this](bool canSkip) { play_ending(canSkip); };
    return l;
}

void GameScene::play_ending(bool canSkip) {
    // Recorded and flushed before the movie is made, so the ending counts as played even if the
    // movie is cut short or cannot be created.
    if (SaveData::readInt(so, "played_ending") == 0) {
        so.set("played_ending", 1);
        so.flush();
    }
    if (!movie) {
        movie = main.library().createWith<MovieClass>("MovieClass", *this, main);
        if (!movie) {
            engine::log::warning()
                << "GameScene: no MovieClass symbol for the ending; back to the title";
            main.toTitle();
            return;
        }
        addChild(movie);
    }
    raiseToTop(movie.get());
    movie->x = 0;
    movie->y = 0;
    movie->visible = true;
    // Not saved again: the title replaces this scene when the movie ends.
    movie->play_movie("Ending", canSkip, [this] { main.toTitle(); });
}

// --- scene switches ---

namespace {
template <class Scene>
void destroyScene(std::shared_ptr<Scene>& scene) {
    if (!scene) return;
    // The member is emptied before _remove runs, so code reached from the teardown finds no screen
    // there, while the local pointer keeps the object alive to the end.
    std::shared_ptr<Scene> s = std::move(scene);
    scene.reset();
    s->visible = false;
    s->_remove();
    s->removeFromParent();
}
}  // namespace

void GameScene::destroyScenes() {
    destroyScene(frontScene);
    destroyScene(officeScene);
}

// Each office visit and each day makes its own tutorial overlay while the tutorial lasts.
std::function<std::shared_ptr<TutorialOverlay>()> GameScene::tutorialMaker() const {
    // Captures the library rather than the scene, so the maker depends only on the library staying
    // alive.
    return [&lib = main.library()]() -> std::shared_ptr<TutorialOverlay> {
        auto pop = lib.createAs<Tutorial_pop>("Tutorial_pop");
        if (!pop) engine::log::warning() << "GameScene: no Tutorial_pop symbol for the tutorial";
        return pop;
    };
}

// New scenes go directly above _base, so the menu panel and the overlay stay over them.
static int aboveBase(const GameScene& g) {
    // With _base at index 0 the new screen goes to 1; without a _base, -1 + 1 puts it at 0, the
    // very bottom.
    int i = g._base ? g.getChildIndex(g._base.get()) : -1;
    return i + 1;
}

void GameScene::office_start(bool countUp) {
    officeScene = main.library().createAs<OfficeScene>("OfficeScene");
    if (!officeScene) {
        engine::log::warning() << "GameScene: no OfficeScene symbol to open the office with";
        return;
    }
    officeScene->name = "officeScene";  // reachable as main.GameScene.officeScene in scripts
    // State, links and the tutorial maker are handed over and the screen is put on display before
    // _start, so it opens with everything in place.
    officeScene->_init(state, main.services(), links());
    officeScene->makeTutorial = tutorialMaker();
    addChildAt(officeScene, aboveBase(*this));
    officeScene->x = 0;
    officeScene->y = 0;
    officeScene->visible = true;
    officeScene->_start(countUp);
}

void GameScene::front_start() {
    frontScene = main.library().createAs<FrontScene>("FrontScene");
    if (!frontScene) {
        engine::log::warning() << "GameScene: no FrontScene symbol to open the front desk with";
        return;
    }
    frontScene->name = "frontScene";
    frontScene->_init(state, main.services(), links());
    frontScene->makeTutorial = tutorialMaker();
    addChildAt(frontScene, aboveBase(*this));
    frontScene->x = 0;
    frontScene->y = 0;
    frontScene->visible = true;
    frontScene->_start(MyUtil::clone(engine::Value(state.lendArray)));
}

void GameScene::fade(double from, double to, std::function<void()> done) {
    // The old fade's callback is dropped with it: if toOffice comes during toFront's first fade,
    // the front desk is never opened.
    if (tween) {  // a new switch replaces a running one
        tween->clearOnComplete();
        tween->stop();
    }
    tween = main.scheduler().tweens().tween(fadeoutMC, 0.5);
    tween->fromTo(engine::Prop::Alpha, from, to);
    tween->onComplete([this, done = std::move(done)] {
        // Cleared before done(), since done may start the uncovering fade, which stores its own
        // tween here; clearing afterwards would drop that one.
        tween.reset();
        done();
    });
    tween->play();
}

void GameScene::toFront(int boostRank) {
    state.boostLv = boostRank;
    // The cover fades from 1 to 0.6, then front_start makes the desk and the cover is hidden in
    // one step. The office waits for a full fade to 0.
    switchBehindCover(
        0.6,
        [this] {
            prepareScreen(main.services(), "FrontScene",
                          FrontScene::roomPictures(*main._bitmapMasta, state.stageLv));
        },
        [this] {
            front_start();
            if (fadeoutMC) fadeoutMC->visible = false;
        });
}

void GameScene::toOffice(bool fromFront) {
    // Kept in a member until the second fade ends, then passed to office_start as countUp.
    fromFrontFlg = fromFront;
    switchBehindCover(
        0, [this] { prepareScreen(main.services(), "OfficeScene"); },
        [this] {
            if (fadeoutMC) fadeoutMC->visible = false;
            office_start(fromFrontFlg);
        });
}

void GameScene::switchBehindCover(double uncoverTo, std::function<void()> prepare,
                                  std::function<void()> then) {
    // Without a cover the same steps run in the same order, all before this call returns.
    if (!fadeoutMC) {
        destroyScenes();
        prepare();
        then();
        return;
    }
    fadeoutMC->x = 0;
    fadeoutMC->y = 0;
    fadeoutMC->visible = true;
    // `mutable` lets the callback move `then` on into the second fade instead of copying it.
    fade(0, 1, [this, uncoverTo, prepare = std::move(prepare), then = std::move(then)]() mutable {
        destroyScenes();
        prepare();  // while the cover fades out
        fade(1, uncoverTo, std::move(then));
    });
}

void GameScene::pushSettingBtn() {
    if (!setting_pop) return;
    if (setting_pop->isStart()) {
        close_setting();
        return;
    }
    call_setting();
}

void GameScene::call_setting() {
    if (!setting_pop) return;
    setting_pop->x = -100;
    setting_pop->y = -100;
    setting_pop->visible = true;
    setting_pop->_start();
}

void GameScene::openReviewPage() {
    main._review();
}

// Reached from the panel's own close callback and from the menu button. Only a started and paused
// day is told to go on; with the office open there is nothing to resume.
void GameScene::close_setting() {
    if (setting_pop) setting_pop->_end();
    if (frontScene && frontScene->isStart() && frontScene->isPause()) frontScene->close_setting();
}
