#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/AudioService.h"

// What the sound switch needs of the save record: write the record's `soundNg` and flush it.
// Main supplies both (on its `so`); left empty, soundSet() only changes the volumes.
struct SoundSwitchRecord {
    std::function<void(int32_t soundNg)> writeSoundNg;
    std::function<void()> flush;
};

// The shell's music and sound effects (docs/sounds.md). Main inherits it, so screens call
// `main->clickSE()` and `main->setMainSound(2)`.
//
// Music plays on `mainChannel`; eight effects share the exclusive `seChannel`, where a new
// one cuts off the one before; every other effect plays once on a channel of its own that
// nothing keeps. Every sound takes its volume level when it starts.
class MainSound {
  public:
    explicit MainSound(engine::AudioService& audio);
    // With no audio service (null) the game runs silent on a stand-in of its own.
    explicit MainSound(engine::AudioService* audio);
    virtual ~MainSound() = default;
    MainSound(const MainSound&) = delete;
    MainSound& operator=(const MainSound&) = delete;

    void setSoundRecord(SoundSwitchRecord record) { record_ = std::move(record); }

    // Start-up: takes the stored switch (on only when it reads as the integer 1; pass the
    // record's `soundNg` as SaveData::readSwitch reads it) and applies it with soundSet(),
    // which writes it back and flushes.
    void startSoundSwitch(int32_t storedSoundNg);

    // Switches the music: 1 front desk, 2 office, 4 and 5 movies, 6 gamble, 7 police,
    // 8 result, 9 catalogues; any other number but 99 is silence. The current number does
    // nothing; a change also stops the exclusive channel. 99 stops the music and the
    // exclusive channel, or with saikaiFlg 1 restarts the remembered music.
    void setMainSound(int num, int saikaiFlg = 0);
    // Stops the exclusive channel; without one, leaves an empty channel in its place.
    void seStop();
    // Applies the sound switch `soundNg` (chudan 1: muted for a suspension), stores the
    // switch and flushes the record.
    void soundSet(int chudan = 0);
    // Scales the volume levels by flg (0 mutes, 1 restores); nothing while the sound is off.
    void volumeHandler(double flg = 1);

    // The music class of a number; null for silence.
    static const char* musicAsset(int num);

    // Own-channel effects.
    void clickSE();
    void d_clickSE();
    void cancelSE();
    void alertSE();
    void addSE();
    void autoDoorSE();
    void gachaSE();
    void fallSE();
    void pitfallSE();
    void kickSE();
    void singleCoinSE();
    void manyCoinSE();
    void normaSE();
    void bossyuSE();
    void laughSE();
    void shutterSE();
    void billSE();
    void kaisouSE();
    void loseSE();
    void flipSE();
    void chainSE(int pattern = 1);  // below 1 counts as 1, above 2 as 2
    void donSE();
    void totalSE();
    void rankupSE(int pattern);  // 1 the notice opens, anything else its close shows
    void hensai2SE();
    void trushSE();
    void hirakuSE();

    // Exclusive-channel effects.
    void rouletteSE();
    void callingSE();
    void interruptSE();
    void phoneSE();  // rings on, looped 10000 times
    void shockSE();
    void hensaiSE();
    void endSE();
    void winSE();

    static constexpr int kLoopForever = 10000;

    // The playback of the current music; none before the first music.
    std::optional<engine::SoundHandle> mainChannel;
    // The exclusive effect channel; none before the first exclusive effect or seStop.
    // An empty channel is engine::kNoSound.
    std::optional<engine::SoundHandle> seChannel;
    // The last music number other than 99.
    int mainSoundFlg = 0;
    // The sound switch: 1 is sound off.
    int soundNg = 0;
    // Volume levels: nominal volume times the current factor (1, or 0 while muted).
    double soundTransform100 = 1.0;
    double soundTransform50 = 0.5;
    double soundTransform70 = 0.7;
    double soundTransform200 = 2.0;

  private:
    std::unique_ptr<engine::AudioService> silent_;  // only when given no service

  protected:
    engine::AudioService& audio_;

  private:
    void playOwn(const char* asset, double level);
    void playExclusive(const char* asset, double level, int times = 1);
    void startMusic();
    void stopMusic();
    void setLevels(double factor);
    void applyToKeptChannels();

    SoundSwitchRecord record_;
};
