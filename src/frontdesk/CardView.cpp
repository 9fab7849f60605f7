/*
 * Keeps the duel's cards as plain data and copies them to display objects when render() is called.
 * deal, showAll, turn and remove change only the data, so each needs a render() before it shows.
 */
#include "src/frontdesk/CardView.h"

CardView::CardView(engine::Container& holder) {
    view_ = std::make_shared<engine::PerspectiveView>();
    view_->name = "cardView";
    view_->centre = {VIEW_WIDTH / 2, VIEW_HEIGHT / 2};
    // The camera looks from its distance with focus x zoom as focal length; the two are equal
    // here, so the z = 0 plane shows at scale 1.
    view_->focalLength = FOCUS * ZOOM;
    view_->setTouchable(false);
    holder.addChild(view_);
    for (auto& side : shown_) {
        for (Shown& s : side) {
            s.plane = std::make_shared<engine::Container>();
            s.picture = std::make_shared<engine::Bitmap>();
            s.picture->singleSided = true;
            s.plane->addChild(s.picture);
            s.plane->visible = false;
            view_->addChild(s.plane);
        }
    }
}

int CardView::normalised(int degrees) {
    degrees %= 360;
    // From 180 one turn gives 190, which becomes -170, and 17 more turns of 10 bring the face to
    // exactly 0. Both 180 and -180 are left as they are.
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

// For a 200 x 300 picture the seeker's centre is (-120, 180) and the player's (-35, -255), which
// draw() puts at (200, 300) and (285, 735) on the screen.
engine::Point CardView::placeOf(Side side, double w, double h) {
    if (side == SEEKER) return {-w / 2 - 20, h / 2 + 30};
    return {-w / 2 + 65, -h + 45};
}

void CardView::deal(Side side, engine::PicturePtr face, engine::PicturePtr back) {
    Card& c = cards_[side];
    // Read before the pointer is moved away below. The back uses the face's place, and a null face
    // counts as 0 x 0.
    double w = face ? face->width : 0, h = face ? face->height : 0;
    engine::Point at = placeOf(side, w, h);
    c.dealt = true;
    c.face = Plane{std::move(face), at.x, at.y, 180, false};
    c.back = Plane{std::move(back), at.x, at.y, 0, false};
}

void CardView::remove(Side side) {
    cards_[side] = Card{};
}

void CardView::removeAll() {
    remove(SEEKER);
    remove(PLAYER);
}

void CardView::showAll() {
    for (Card& c : cards_) {
        if (!c.dealt) continue;
        c.face.visible = c.back.visible = true;
    }
}

bool CardView::turn(Side side) {
    Card& c = cards_[side];
    if (!c.dealt) return false;
    c.face.rotationY = normalised(c.face.rotationY + TURN_DEGREES);
    c.back.rotationY = normalised(c.back.rotationY + TURN_DEGREES);
    return c.face.rotationY == 0;
}

bool CardView::faceUp(Side side) const {
    return cards_[side].dealt && cards_[side].face.rotationY == 0;
}

void CardView::render() {
    ++renders_;
    for (int side = 0; side < 2; ++side) {
        const Card& c = cards_[side];
        draw(c.face, shown_[side][0], c.dealt);
        draw(c.back, shown_[side][1], c.dealt);
    }
}

void CardView::draw(const Plane& plane, Shown& shown, bool inScene) {
    // Past the next line the picture is known to be non-null.
    shown.plane->visible = inScene && plane.visible && plane.picture;
    if (!shown.plane->visible) return;
    shown.picture->picture = plane.picture;
    // Centred on the plane's origin, so that the card turns about its middle.
    shown.picture->x = -plane.picture->width / 2;
    shown.picture->y = -plane.picture->height / 2;
    // The scene's y points up, the screen's down.
    shown.plane->x = VIEW_WIDTH / 2 + plane.x;
    shown.plane->y = VIEW_HEIGHT / 2 - plane.y;
    shown.plane->rotationY = plane.rotationY;
}
