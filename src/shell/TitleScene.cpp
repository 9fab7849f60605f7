/*
 * Runs the title's movies through one shared player and hands over to the game. _start plays the
 * first opening; its natural end records it as seen and either chains straight into the second, if
 * that was seen before, or sets opB_playFlg so that the next title tap plays it. The first natural
 * end of the second opening starts the game, while later ones fall back to the title. A skip just
 * hides the player and records nothing.
 */
#include "src/shell/TitleScene.h"

#include "engine/platform/Log.h"
#include "src/common/TapListener.h"
#include "src/services/SaveData.h"
#include "src/shell/Main.h"
#include "src/shell/MovieClass.h"

namespace {
constexpr double kOffScreen = -3000;
}  // namespace

TitleScene::TitleScene(const engine::ClipContent& layout, Main& m)
    : TopScene(layout), main(m), so(m.so) {
    _title = findAs<engine::Clip>("_title");
    ed_btn = findAs<engine::Clip>("ed_btn");
    if (_title) {
        subs_.listen(_title, engine::EventType::Release,
                     tapListener(main, [this] { titleTapped(); }));
        _title->stop();
    }
    subs_.listen(ed_btn, engine::EventType::Release, tapListener(main, [this] { endingTapped(); }));
}

TitleScene::~TitleScene() {
    _remove();
}

// Without a record this reads 0, so both openings count as unseen and the ending button stays
// hidden.
int TitleScene::readFlag(const char* key) const {
    return so ? SaveData::readInt(*so, key) : 0;
}

void TitleScene::_start() {
    if (ed_btn) ed_btn->visible = readFlag("played_ending") > 0;
    if (_title) _title->gotoAndPlay(1);
    play_op(1);
}

void TitleScene::prepare(const Services& services) {
    TopScene::prepare(services);
    prepareMovie(services, "OpenningA");  // the second, if it plays, asks for itself
}

// The destructor calls this too. Taps are cut off first, and resetting movie leaves a second call
// nothing to remove.
void TitleScene::_remove() {
    subs_.reset();
    if (movie) {
        movie->_remove();
        movie->removeFromParent();
        movie.reset();
    }
}

MovieClass* TitleScene::showPlayer() {
    if (!movie) {
        movie = main.library().createWith<MovieClass>("MovieClass", *this, main);
        if (!movie) {
            engine::log::warning() << "the layouts have no symbol 'MovieClass'";
            return nullptr;
        }
        movie->name = "movie";
        addChild(movie);
    }
    raiseToTop(movie.get());
    movie->x = 0;
    movie->y = 0;
    movie->visible = true;
    return movie.get();
}

void TitleScene::hidePlayer() {
    if (!movie) return;
    movie->visible = false;
    movie->x = kOffScreen;
    movie->y = kOffScreen;
}

void TitleScene::play_op(int n) {
    MovieClass* player = showPlayer();
    if (!player) return;
    if (n == 1) {
        player->play_movie(
            "OpenningA", readFlag("played_openningA") > 0, [this] { end_opA(); },
            [this] { movie_skiped(); });
    } else {
        // Cleared before playing, so after a skip the next title tap goes to the game instead of
        // playing this opening again.
        opB_playFlg = false;
        player->play_movie(
            "OpenningB", readFlag("played_openningB") > 0, [this] { end_opB(); },
            [this] { movie_skiped(); });
    }
}

void TitleScene::end_opA() {
    hidePlayer();
    opB_playFlg = true;
    if (so) {
        so->set("played_openningA", 1);
        so->flush();
    }
    if (readFlag("played_openningB") > 0) play_op(2);
}

void TitleScene::end_opB() {
    hidePlayer();
    opB_playFlg = false;
    // Must be read before the write below: afterwards it would read 1, and a first viewing would
    // never start the game.
    if (readFlag("played_openningB") > 0) return;
    if (so) {
        so->set("played_openningB", 1);
        so->flush();
    }
    auto keep = self();  // the switch drops this scene
    main.toGame();
}

void TitleScene::movie_skiped() {
    hidePlayer();
}

void TitleScene::titleTapped() {
    if (opB_playFlg)
        play_op(2);
    else {
        auto keep = self();  // the switch drops this scene
        main.toGame();
    }
}

void TitleScene::endingTapped() {
    if (MovieClass* player = showPlayer()) player->play_movie("Ending", true);
}
