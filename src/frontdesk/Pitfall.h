#pragma once

#include <array>
#include <memory>

#include "engine/anim/Scheduler.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "src/services/BitMapMasta.h"

struct Services;

// What the trap door reports to the front desk.
class PitfallHost {
  public:
    virtual ~PitfallHost() = default;
    virtual void _holeOpened() = 0;  // fully open and stopped
    virtual void targetFall() = 0;   // the wait after opening is over
    virtual void _holeClosed() = 0;  // closed again after a drop
};

// The trap door in front of the counter (`_hole`): a 41-frame clip that opens to frame 25
// (with its sound on 23), waits, and closes from 37 to 41. A per-frame watch notices when the
// clip has come to rest, one tick after it stopped.
class Pitfall : public engine::Clip {
  public:
    static constexpr int OPEN_FRAME = 25;
    static constexpr int CLOSE_FROM = 37;
    static constexpr int HOLDERS = 4;

    Pitfall(const engine::ClipContent& layout);
    ~Pitfall() override;

    // Once only: starts the watch and puts an empty picture in each holder.
    void _init(PitfallHost& host, Services& services);
    // The room's four pictures (closed to open); rooms above 6 use room 6's.
    void setSkin(int room);
    static BitMapMasta::PictureListPtr skinOf(BitMapMasta& bitmaps, int room);
    // Opens and, once open, waits delayCnt frames before targetFall.
    void _open(int delayCnt);
    void _close();
    // Stops the watch and the wait.
    void _remove();

    bool initFlg = false;
    std::array<std::shared_ptr<engine::Clip>, HOLDERS> open;
    std::array<std::shared_ptr<engine::Bitmap>, HOLDERS> bmpArray;
    bool checkFlg = false;
    int bfF = 0;
    int delayFrame = 0;
    int cnt = 0;
    bool counting = false;
    bool processing = false;

  private:
    void onFrame();

    PitfallHost* host_ = nullptr;
    Services* services_ = nullptr;
    engine::FrameHandlerId watchId_ = 0;
};
