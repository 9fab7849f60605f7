// velmora_synth RECIPE_DIR OUT_DIR: renders every RECIPE_DIR/<Name>.json to OUT_DIR/<Name>.wav
// and removes WAV files whose recipe is gone. Any bad recipe fails the build.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tools/synth/Synth.h"

namespace fs = std::filesystem;

// Works in two passes that share the set of finished names: the first takes each recipe from JSON
// text through samples and PCM to WAV bytes, the second sweeps the output directory against that
// set. A recipe that throws is counted and the loop goes on, so one run reports all bad recipes
// before returning 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora_synth RECIPE_DIR OUT_DIR\n";
        return 2;
    }
    fs::path in = argv[1], out = argv[2];
    std::error_code ec;
    // An output directory that already exists leaves ec clear, so repeat runs pass.
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "velmora_synth: cannot create " << out << ": " << ec.message() << "\n";
        return 1;
    }
    std::set<std::string> made;
    int failures = 0;
    for (const auto& entry : fs::directory_iterator(in)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        try {
            std::ifstream f(entry.path());
            std::stringstream text;
            text << f.rdbuf();
            nlohmann::json j;
            try {
                j = nlohmann::json::parse(text.str());
            } catch (const nlohmann::json::exception& e) {
                throw synth::RecipeError(e.what());
            }
            synth::Recipe r = synth::parseRecipe(j, name);
            std::string bytes =
                synth::wavBytes(synth::toPcm(synth::render(r), r.peak), r.sampleRate);
            fs::path target = out / (name + ".wav");
            // For door.json this is door.wav.tmp, whose extension is .tmp, so the sweep below
            // doesn't match it.
            fs::path temp = out / (name + ".wav.tmp");
            {
                std::ofstream o(temp, std::ios::binary | std::ios::trunc);
                o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                if (!o) throw synth::RecipeError("cannot write " + temp.string());
            }
            fs::rename(temp, target);
            // Reached only after the rename, so a failed recipe stays out of the set and the sweep
            // deletes its WAV from an earlier run.
            made.insert(name);
        } catch (const std::exception& e) {
            std::cerr << "velmora_synth: " << entry.path().string() << ": " << e.what() << "\n";
            ++failures;
        }
    }
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() == ".wav" && !made.count(entry.path().stem().string()))
            fs::remove(entry.path(), ec);
    }
    if (failures) return 1;
    std::cout << "velmora_synth: " << made.size() << " sounds in " << out.string() << "\n";
    return 0;
}
