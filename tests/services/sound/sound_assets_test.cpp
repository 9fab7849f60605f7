/*
 * Measures the real sound files against each other, so that a changed recording or level cannot
 * drown the music. Each music file is measured at gain 1 and the quietest sets the bar; each
 * effect from the shared table is then measured at its own level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/HeadlessAudio.h"
#include "src/services/MainSound.h"
#include "tests/services/sound/EffectCases.h"
#include "tools/synth/Synth.h"

namespace fs = std::filesystem;

namespace {

synth::WavData load(const std::string& name) {
    std::ifstream f(fs::path(VELMORA_SOUND_DIR) / (name + ".wav"), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return synth::readWav(s.str());
}

// Loudness heard: the loudest 100 ms of the sound at a gain, as a fraction of the mixer's
// full scale (unity gain mixes at half scale).
double loudness(const synth::WavData& w, double gain) {
    size_t win = static_cast<size_t>(w.rate / 10);
    double best = 0;
    // Windows advance by half their length, so a short burst on the border of one window falls
    // inside the next. At 44100 samples a second that is 4410 samples in steps of 2205.
    for (size_t i = 0; i < w.samples.size(); i += win / 2) {
        size_t end = std::min(w.samples.size(), i + win);
        double sum = 0;
        for (size_t k = i; k < end; ++k) sum += double(w.samples[k]) * w.samples[k];
        best = std::max(best, std::sqrt(sum / double(end - i)) / 32768.0);
        // Stops at the first window that reaches the end; the last one may be shorter and is
        // averaged over its own length.
        if (end == w.samples.size()) break;
    }
    return best * gain / engine::AudioService::kMaxGain;
}

}  // namespace

TEST(SoundAssets, EveryEffectSitsBelowTheMusicButStampsAndAlerts) {
    double quietestMusic = 1;
    for (int num : {1, 2, 4, 5, 6, 7, 8, 9}) {
        synth::WavData w;
        ASSERT_NO_THROW(w = load(MainSound::musicAsset(num))) << num;
        quietestMusic = std::min(quietestMusic, loudness(w, 1.0));
    }
    for (const auto& c : effectCases()) {
        synth::WavData w;
        ASSERT_NO_THROW(w = load(c.asset)) << c.asset;
        double heard = loudness(w, c.level);
        std::string asset = c.asset;
        if (asset == "DonSound" || asset == "AlertSound") {
            EXPECT_GT(heard, quietestMusic) << asset;
        } else {
            EXPECT_LT(heard, quietestMusic) << asset;
        }
        // Even at its level a sound alone never reaches full scale.
        int peak = 0;
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(peak / 32768.0 * c.level / engine::AudioService::kMaxGain, 1.0) << asset;
    }
}
