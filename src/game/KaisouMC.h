#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"

class GameState;
struct Services;

// What a room card reads of the carousel that holds it (Container3D).
class RoomCardHost {
  public:
    virtual Services& services() const = 0;
    virtual GameState& state() const = 0;
    virtual int paidLevel() const = 0;  // the repaid level reached
    virtual bool isBought(int room) const = 0;
    // The repaid total's text that a card names as its requirement.
    virtual std::string joukenText(int paidLv) const = 0;

  protected:
    ~RoomCardHost() = default;
};

// One room's card on the renovation carousel (and in its dialog): the room's picture, a
// padlock (frame 1 locked or buyable, frame 2 too dear), a mark (frame 1 the current room,
// frame 2 buyable) and the repaid total the room asks for.
class KaisouMC : public engine::Clip {
  public:
    explicit KaisouMC(const engine::ClipContent& layout);

    // The carousel whose repaid level, state and requirement text the card reads.
    void _init(RoomCardHost& carousel);
    // Sets the room shown (1..6), its requirement and its text, then refreshes.
    void loadNo(int room);
    int loadNo() const { return loadNo_; }
    void _reload();
    // The carousel's repaid level reaches the room's requirement.
    bool isMeet() const;
    bool bought() const;

    int mustLv = 0;
    double myCost = 0;
    double money = 0;

    std::shared_ptr<engine::Container> _img;
    std::shared_ptr<engine::Clip> _lock, selectMC, joukenMC;
    engine::TextFieldPtr jouken_txt;

  private:
    RoomCardHost* carousel_ = nullptr;
    engine::BitmapPtr picture_;  // the one bitmap in _img
    int loadNo_ = 0;
};
