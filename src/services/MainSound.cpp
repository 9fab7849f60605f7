/*
 * Plays music and effects through an audio service and keeps their volume in line with the sound
 * switch. The levels are recomputed by setLevels and read when a sound starts; applyToKeptChannels
 * then carries a change over to the two channels whose handles are kept. Music changes go through
 * setMainSound, which remembers the number so that the music can be restarted. Effects go through
 * playOwn or playExclusive.
 */
#include "src/services/MainSound.h"

#include "engine/platform/HeadlessAudio.h"

MainSound::MainSound(engine::AudioService& audio) : audio_(audio) {}

namespace {
std::unique_ptr<engine::AudioService> silentIfNull(engine::AudioService* audio) {
    if (audio) return nullptr;
    auto silent = std::make_unique<engine::HeadlessAudio>();
    silent->setRecording(false);
    return silent;
}
}  // namespace

MainSound::MainSound(engine::AudioService* audio)
    : silent_(silentIfNull(audio)), audio_(audio ? *audio : *silent_) {}

const char* MainSound::musicAsset(int num) {
    switch (num) {
        case 1:
            return "FrontSound";
        case 2:
            return "OfficeSound";
        case 4:
            return "E4Sound";
        case 5:
            return "E5Sound";
        case 6:
            return "HighLowSound";
        case 7:
            return "PoliceSound";
        case 8:
            return "ResultSound";
        case 9:
            return "ZukanSound";
        default:
            return nullptr;
    }
}

void MainSound::startSoundSwitch(int32_t storedSoundNg) {
    // Any value other than 1 means sound on, so a stored 2 is corrected to 0 and written back by
    // soundSet.
    soundNg = storedSoundNg == 1 ? 1 : 0;
    soundSet();
}

void MainSound::stopMusic() {
    // The handle stays in mainChannel after the stop, until startMusic replaces it.
    if (mainChannel) audio_.stop(*mainChannel);
}

void MainSound::startMusic() {
    // The level is passed even when it is 0, so music chosen while muted still starts and becomes
    // audible once the sound is switched on.
    if (const char* asset = musicAsset(mainSoundFlg))
        mainChannel = audio_.play(asset, kLoopForever, soundTransform100);
}

void MainSound::setMainSound(int num, int saikaiFlg) {
    if (num != 99) {
        // A pause with 99 leaves mainSoundFlg alone, so asking for the same number afterwards does
        // nothing; only 99 with saikaiFlg 1 brings that music back.
        if (num == mainSoundFlg) return;
        // Numbers without music are remembered too. Going from 2 to 3 stops the office music and
        // starts nothing, and a later restart stays silent.
        mainSoundFlg = num;
        stopMusic();
        seStop();
        startMusic();
    } else if (saikaiFlg == 1) {
        stopMusic();
        startMusic();
    } else {
        stopMusic();
        seStop();
    }
}

void MainSound::seStop() {
    if (seChannel) {
        audio_.stop(*seChannel);
    } else {
        // The optional holds a value from here on, so later calls take the branch above.
        seChannel = engine::kNoSound;
    }
}

void MainSound::setLevels(double factor) {
    soundTransform100 = 1.0 * factor;
    soundTransform50 = 0.5 * factor;
    soundTransform70 = 0.7 * factor;
    soundTransform200 = 2.0 * factor;
}

void MainSound::applyToKeptChannels() {
    if (mainChannel) audio_.setVolume(*mainChannel, soundTransform100);
    if (seChannel) audio_.setVolume(*seChannel, soundTransform100);
}

void MainSound::soundSet(int chudan) {
    // Sound is heard only if both the switch and the suspension allow it. Only soundNg is written
    // to the record, so a suspension leaves the player's choice as it was, and soundSet() without
    // an argument ends the mute.
    setLevels(soundNg == 0 && chudan == 0 ? 1.0 : 0.0);
    if (record_.writeSoundNg) record_.writeSoundNg(soundNg);
    if (record_.flush) record_.flush();
    applyToKeptChannels();
}

void MainSound::volumeHandler(double flg) {
    // With the switch off the levels must stay 0, or a call meant to restore the volume would turn
    // the sound back on.
    if (soundNg == 1) return;
    setLevels(flg);
    applyToKeptChannels();
}

void MainSound::playOwn(const char* asset, double level) {
    // The handle is dropped, so such an effect can't be stopped or changed later: it ends by
    // itself at the level it started with, even if the sound is muted meanwhile.
    audio_.play(asset, 1, level);
}

void MainSound::playExclusive(const char* asset, double level, int times) {
    // Must run before play, because the new handle overwrites the only reference to the effect
    // still sounding.
    seStop();
    seChannel = audio_.play(asset, times, level);
}

void MainSound::clickSE() {
    playOwn("ClickSound", soundTransform100);
}
void MainSound::d_clickSE() {
    playOwn("DoubleClickSound", soundTransform100);
}
void MainSound::cancelSE() {
    playOwn("CancelSound", soundTransform100);
}
void MainSound::alertSE() {
    playOwn("AlertSound", soundTransform100);
}
void MainSound::addSE() {
    playOwn("AddSound", soundTransform100);
}
void MainSound::autoDoorSE() {
    playOwn("AutoDoorSound", soundTransform50);
}
void MainSound::gachaSE() {
    playOwn("GachaSound", soundTransform50);
}
void MainSound::fallSE() {
    playOwn("FallSound", soundTransform50);
}
void MainSound::pitfallSE() {
    playOwn("PitfallSound", soundTransform100);
}
void MainSound::kickSE() {
    playOwn("KickSound", soundTransform100);
}
void MainSound::singleCoinSE() {
    playOwn("SingleCoinSound", soundTransform100);
}
void MainSound::manyCoinSE() {
    playOwn("ManyCoinSound", soundTransform100);
}
void MainSound::normaSE() {
    playOwn("NormaSound", soundTransform70);
}
void MainSound::bossyuSE() {
    playOwn("BossyuSound", soundTransform100);
}
void MainSound::laughSE() {
    playOwn("LaughSound", soundTransform100);
}
void MainSound::shutterSE() {
    playOwn("ShutterSound", soundTransform50);
}
void MainSound::billSE() {
    playOwn("BillSound", soundTransform50);
}
void MainSound::kaisouSE() {
    playOwn("KaisouSound", soundTransform100);
}
void MainSound::loseSE() {
    playOwn("LoseSound", soundTransform100);
}
void MainSound::flipSE() {
    playOwn("FlipSound", soundTransform100);
}
void MainSound::chainSE(int pattern) {
    playOwn(pattern <= 1 ? "ChainSound" : "Chain2Sound", soundTransform100);
}
void MainSound::donSE() {
    playOwn("DonSound", soundTransform200);
}
void MainSound::totalSE() {
    playOwn("TotalSound", soundTransform50);
}
void MainSound::rankupSE(int pattern) {
    playOwn(pattern == 1 ? "HoshuViewSound" : "HoshuAfterSound", soundTransform100);
}
void MainSound::hensai2SE() {
    playOwn("Hensai2Sound", soundTransform100);
}
void MainSound::trushSE() {
    playOwn("TrushSound", soundTransform100);
}
void MainSound::hirakuSE() {
    playOwn("E6Sound", soundTransform100);
}

void MainSound::rouletteSE() {
    playExclusive("RouletteSound", soundTransform50);
}
void MainSound::callingSE() {
    playExclusive("CallingSound", soundTransform100);
}
void MainSound::interruptSE() {
    playExclusive("InterruptSound", soundTransform100);
}
void MainSound::phoneSE() {
    // Rings until seStop, another exclusive effect or a change of music cuts it off.
    playExclusive("PhoneSound", soundTransform100, kLoopForever);
}
void MainSound::shockSE() {
    playExclusive("E1Sound", soundTransform100);
}
void MainSound::hensaiSE() {
    playExclusive("Hensai1Sound", soundTransform100);
}
void MainSound::endSE() {
    playExclusive("EndSound", soundTransform100);
}
void MainSound::winSE() {
    playExclusive("WinSound", soundTransform100);
}
