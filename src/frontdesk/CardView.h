#pragma once

#include <array>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/display/PerspectiveView.h"

// The card duel's two playing cards in 3D. The scene is plain data: per card a face plane and
// a back plane, single-sided and sized to their pictures, standing in a plane through the
// origin of a 640 x 960 viewport (y up, origin at its centre), seen by a camera at
// (0, 0, -1000). render() copies the scene to the pictures on the screen, so nothing changes
// there until the next render: the duel renders only while a card turns.
//
// The pictures hang in an engine::PerspectiveView centred on the viewport whose focal length,
// the camera's focus times its zoom, equals the camera's distance; so a card at rest shows at
// its picture size and a turning one foreshortens.
class CardView {
  public:
    static constexpr double CAMERA_Z = -1000;
    static constexpr double FOCUS = 100;
    static constexpr double ZOOM = 10;
    static constexpr double VIEW_WIDTH = 640;
    static constexpr double VIEW_HEIGHT = 960;
    static constexpr int TURN_DEGREES = 10;  // one turn per frame; face up after 18

    enum Side { SEEKER = 0, PLAYER = 1 };

    // One plane of the scene; rotationY in whole degrees, kept within -180..180.
    struct Plane {
        engine::PicturePtr picture;
        double x = 0, y = 0;  // its centre, y up
        int rotationY = 0;
        bool visible = false;
    };
    struct Card {
        bool dealt = false;
        Plane face, back;
    };

    // Makes the viewport in the holder (view_container).
    explicit CardView(engine::Container& holder);

    // Puts a card in the scene at its side's place: the face turned away (180 degrees), the
    // back towards the camera (0), both hidden. A card dealt already is replaced.
    void deal(Side side, engine::PicturePtr face, engine::PicturePtr back);
    void remove(Side side);
    void removeAll();
    // Shows every plane of the cards in the scene.
    void showAll();
    // Turns both planes of the card by TURN_DEGREES; true when its face now stands at 0.
    bool turn(Side side);
    bool faceUp(Side side) const;
    const Card& card(Side side) const { return cards_[side]; }

    // Draws the scene as it stands now.
    void render();
    int renders() const { return renders_; }

    // An angle in whole degrees brought into -180..180.
    static int normalised(int degrees);
    // Where a card's centre stands for a w x h picture (y up, origin at the viewport's centre).
    static engine::Point placeOf(Side side, double w, double h);

  private:
    struct Shown {
        std::shared_ptr<engine::Container> plane;
        std::shared_ptr<engine::Bitmap> picture;
    };
    void draw(const Plane& plane, Shown& shown, bool inScene);

    engine::PerspectiveViewPtr view_;
    std::array<Card, 2> cards_;
    std::array<std::array<Shown, 2>, 2> shown_;  // [side][face, back]
    int renders_ = 0;
};
