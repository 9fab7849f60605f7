/*
 * Follows the synthesizer from text to sound file: pitch names become frequencies, note strings
 * become timed notes, and JSON recipes are parsed, rendered as doubles, scaled to 16-bit samples
 * and packed as WAV bytes that must read back the same. Bad input is expected to throw
 * RecipeError, with a message naming the part at fault where a recipe is wrong. The last test
 * looks at the files on disk instead, so the sounds must have been built before it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/synth/Synth.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int peakOf(const std::vector<int16_t>& s) {
    int top = 0;
    // Compared as int, because the magnitude of -32768 does not fit an int16_t. An empty list
    // gives 0.
    for (int16_t v : s) top = std::max(top, std::abs(static_cast<int>(v)));
    return top;
}

}  // namespace

TEST(Synth, PitchesAreEqualTemperedFromA440) {
    struct Case {
        const char* pitch;
        int transpose;
        // Each semitone is a factor of 2^(1/12): C4 lies 9 below A4, so 440 * 2^(-9/12) = 261.626.
        // The transpose counts semitones too, so E6 at -12 is E5.
        double hz;
    } cases[] = {{"A4", 0, 440.0},  {"C4", 0, 261.626}, {"A#4", 0, 466.164}, {"Bb4", 0, 466.164},
                 {"A4", 12, 880.0}, {"C0", 0, 16.352},  {"E6", -12, 659.255}};
    for (const auto& c : cases)
        EXPECT_NEAR(synth::pitchFrequency(c.pitch, c.transpose), c.hz, 0.01) << c.pitch;
    // H is no note letter, "C" lacks its octave, x is no accidental, and lower case, a second
    // octave digit or trailing text are refused as well.
    for (const char* bad : {"H4", "C", "Cx4", "C10", "c4", "C4x", ""})
        EXPECT_THROW(synth::pitchFrequency(bad, 0), synth::RecipeError) << bad;
}

TEST(Synth, NotesAdvanceByTheirLengths) {
    // The first note starts at 2.0 and a note without a length lasts 1.0. The starts add up as 2.0
    // + 0.5 = 2.5, + 1.0 = 3.5, + 0.25 = 3.75. The rest takes time like a note but has no
    // frequencies, and the bar sign adds neither a note nor time.
    auto n = synth::parseNotes("C4:1/2 r | E4+G4:0.25~-12  D4", 1.0, 2.0, 0);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_DOUBLE_EQ(n[0].start, 2.0);
    EXPECT_DOUBLE_EQ(n[0].length, 0.5);
    EXPECT_TRUE(n[1].freqs.empty());
    EXPECT_DOUBLE_EQ(n[1].start, 2.5);
    EXPECT_DOUBLE_EQ(n[1].length, 1.0);
    EXPECT_EQ(n[2].freqs.size(), 2u);
    EXPECT_DOUBLE_EQ(n[2].glide, -12);
    EXPECT_DOUBLE_EQ(n[3].start, 3.75);
}

TEST(Synth, BadRecipesSayWhatIsWrong) {
    struct Case {
        const char* recipe;
        const char* message;
    } cases[] = {
        {R"([1,2])", "JSON object"},
        {R"({})", "'voices'"},
        {R"({"voices": []})", "'voices'"},
        {R"({"loop": true, "voices": [{"notes": "C4"}]})", "'length'"},
        {R"({"loop": 1, "length": 4, "voices": [{"notes": "C4"}]})", "'loop'"},
        {R"({"voices": [{"wave": "organ", "notes": "C4"}]})", "unknown wave 'organ'"},
        {R"({"voices": [{"notes": "C4:0"}]})", "bad length '0'"},
        {R"({"voices": [{"notes": "C4:1/0"}]})", "bad length '1/0'"},
        {R"({"voices": [{"notes": "C4~up"}]})", "bad glide"},
        {R"({"voices": [{"notes": 5}]})", "'notes' must be"},
        {R"({"voices": [{"notes": ""}]})", "no notes"},
        {R"({"peak": 1.5, "voices": [{"notes": "C4"}]})", "'peak' out of range"},
        {R"({"tempo": "fast", "voices": [{"notes": "C4"}]})", "'tempo' is not a number"},
        {R"({"voices": [{"notes": "C4"}, {"notes": "Q4"}]})", "voices[1]: bad pitch 'Q4'"},
    };
    for (const auto& c : cases) {
        // Each recipe is valid JSON, so the error has to come from parseRecipe. An exception of
        // another type is not caught here and fails the test.
        try {
            synth::parseRecipe(json::parse(c.recipe), "T");
            ADD_FAILURE() << "accepted: " << c.recipe;
        } catch (const synth::RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.recipe << " -> " << e.what();
        }
    }
}

TEST(Synth, LoopsHaveTheirExactLengthAndTheTailWrapsToTheStart) {
    // One note in the last beat with a long release: the release must sound at the start.
    auto r = synth::parseRecipe(json::parse(R"({"loop": true, "tempo": 120, "length": 4,
        "voices": [{"wave": "sine", "notes": "r:3 A4:1", "gate": 1,
                    "envelope": {"attack": 0.01, "release": 0.4}}]})"),
                                "Loop");
    auto x = synth::render(r);
    ASSERT_EQ(x.size(), 22050u * 2);  // 4 beats at 120 = 2 s
    double head = 0;
    // The note fills beat 3 to 4, or 1.5 s to 2 s, so its 0.4 s release lies wholly past the end.
    // The first 2000 samples, about 0.09 s, are otherwise a rest, and sound there can only be the
    // wrapped release.
    for (size_t i = 0; i < 2000; ++i) head = std::max(head, std::fabs(x[i]));
    EXPECT_GT(head, 0.05);
}

TEST(Synth, EffectsEndAfterTheirLastRelease) {
    auto r = synth::parseRecipe(json::parse(R"({"voices": [{"notes": "C5:0.5", "gate": 1,
        "envelope": {"release": 0.25}}]})"),
                                "Fx");
    // Without a loop the result runs on past the note: 0.5 s of note and 0.25 s of release.
    EXPECT_NEAR(synth::render(r).size() / 22050.0, 0.75, 0.01);
}

TEST(Synth, PcmMeetsThePeakAndTheFileReadsBack) {
    auto r = synth::parseRecipe(
        json::parse(R"({"peak": 0.6, "voices": [{"wave": "square", "notes": "A4:0.2"},
                                                 {"wave": "noise", "notes": "C7:0.2"}]})"),
        "Fx");
    auto pcm = synth::toPcm(synth::render(r), r.peak);
    // Scaling goes by the loudest sample of the mix, however the two voices add up: 0.6 * 32767 is
    // about 19660.
    EXPECT_NEAR(peakOf(pcm), 0.6 * 32767, 1);
    auto w = synth::readWav(synth::wavBytes(pcm, 22050));
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.samples, pcm);

    // Silence has no loudest sample to scale up to the peak, so it is refused.
    EXPECT_THROW(synth::toPcm(std::vector<double>(100, 0.0), 0.5), synth::RecipeError);
    std::string bytes = synth::wavBytes(pcm, 22050);
    // With 10 bytes cut off, the data is shorter than the size its header states.
    EXPECT_THROW(synth::readWav(bytes.substr(0, bytes.size() - 10)), synth::RecipeError);
}

// The files the build made from the recipes in assets/sounds.
TEST(Synth, EveryRecipeBuiltAValidUnclippedFile) {
    fs::path recipes = fs::path(VELMORA_ASSET_DIR) / "sounds";
    fs::path built = VELMORA_SOUND_DIR;
    size_t count = 0;
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(recipes)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        std::string name = entry.path().stem().string();
        fs::path wav = built / (name + ".wav");
        ASSERT_TRUE(fs::exists(wav)) << wav;
        bytes += fs::file_size(wav);
        synth::WavData w;
        ASSERT_NO_THROW(w = synth::readWav(readFile(wav))) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_EQ(w.channels, 1) << name;
        int peak = peakOf(w.samples);
        EXPECT_LT(peak, 32767 * synth::kMaxPeak + 1) << name;  // headroom: never full scale
        EXPECT_GT(peak, 32767 / 10) << name;                   // and never silent
        auto r = synth::parseRecipe(json::parse(readFile(entry.path())), name);
        double seconds = static_cast<double>(w.samples.size()) / w.rate;
        // PhoneSound loops too but is held to the 5 s limit of the effects; the other loops must
        // last 8 to 16.5 s.
        if (r.loop && name != "PhoneSound") {
            EXPECT_GE(seconds, 8.0) << name;
            EXPECT_LE(seconds, 16.5) << name;
        } else {
            EXPECT_LE(seconds, 5.0) << name;
        }
    }
    // Also keeps the test from passing on an empty recipe directory, where the loop would check
    // nothing.
    EXPECT_GE(count, 45u);
    EXPECT_LT(bytes, 8u * 1024 * 1024);
}
