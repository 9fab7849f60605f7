/*
 * Turns a JSON recipe into the bytes of a WAV file and can read such a file back. The caller
 * chains the stages: parseRecipe checks the JSON and has parseNotes place the notes in beats,
 * render mixes the voices into floating-point samples, toPcm scales them to 16 bits and wavBytes
 * adds the header. render has few checks of its own and relies on the ranges parseRecipe enforces,
 * such as a gate and note lengths above zero. Bad recipes and bad files are reported as
 * RecipeError, and nothing is remembered from one call to the next.
 */
#pragma once

// The build-time sound synthesiser: recipes (docs/sounds.md) to 16-bit mono WAV files.
// Header-only so the tests can drive it without the tool.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// parseRecipe catches this type to put the index of the voice in front of the message.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Square, Pulse25, Pulse12, Triangle, Saw, Sine, Noise };

// These values also serve as the defaults for keys a recipe's envelope leaves out.
struct Envelope {
    double attack = 0.005, decay = 0.08, sustain = 0.7, release = 0.05;  // seconds; level
};

struct Note {
    std::vector<double> freqs;  // empty: a rest
    // Counted from the start of the sound, not from the previous note.
    double start = 0;           // beats
    double length = 0;          // beats
    double glide = 0;           // semitones over the sounding part of the note
};

struct Voice {
    Wave wave = Wave::Square;
    double volume = 1.0;
    Envelope env;
    double gate = 0.9;        // sounding part of each note's length
    double arpeggio = 0;      // beats per step through a chord's pitches; 0: chords ring
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // semitones
    double tremoloRate = 0;   // Hz
    double tremoloDepth = 0;  // 0..1
    double lowpass = 0;       // Hz; 0: off
    std::vector<Note> notes;
};

struct Recipe {
    std::string name;
    bool loop = false;  // music: the tail wraps to the start so the loop is seamless
    double tempo = 60;  // beats per minute; at 60 a beat is a second
    double length = 0;  // beats; required for loops, else the sound ends with its last note
    double peak = 0.5;  // the file's peak, as a fraction of full scale
    int sampleRate = 22050;
    std::vector<Voice> voices;
};

// Limits the recipe's peak in parseRecipe and the scale in toPcm: 0.98 of 32767 is about 32112,
// which leaves room for rounding within int16_t.
inline constexpr double kMaxPeak = 0.98;

// "C4", "F#5", "Bb3": equal temperament, A4 = 440 Hz.
inline double pitchFrequency(const std::string& p, int transpose) {
    // Semitones above C, because octave numbers change at C: A and B sit at the top of their
    // octave.
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (p.size() < 2 || p[0] < 'A' || p[0] > 'G') throw RecipeError("bad pitch '" + p + "'");
    int semi = base[p[0] - 'A'];
    size_t i = 1;
    if (p[i] == '#')
        semi++, i++;
    else if (p[i] == 'b')
        semi--, i++;
    if (i >= p.size()) throw RecipeError("bad pitch '" + p + "' (no octave)");
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(p.substr(i), &used);
        // stoi stops at the first character it cannot use, so the count catches C4x. The empty
        // message is replaced in the catch below.
        if (used != p.size() - i) throw RecipeError("");
    } catch (...) {
        throw RecipeError("bad pitch '" + p + "'");
    }
    if (octave < 0 || octave > 9) throw RecipeError("bad octave in '" + p + "'");
    // Bb3 is 12 * 4 + 11 - 1 = 58, eleven semitones below A4 at 69, or about 233 Hz.
    int midi = 12 * (octave + 1) + semi + transpose;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// "0.25", "1/8", "3".
inline double parseLength(const std::string& s) {
    // The ints thrown here stay inside the function: the catch-all turns them and the exceptions
    // of stod into one RecipeError.
    try {
        size_t slash = s.find('/');
        size_t used = 0;
        double v;
        if (slash == std::string::npos) {
            v = std::stod(s, &used);
            if (used != s.size()) throw 0;
        } else {
            double a = std::stod(s.substr(0, slash), &used);
            if (used != slash) throw 0;
            std::string rest = s.substr(slash + 1);
            double b = std::stod(rest, &used);
            if (used != rest.size() || b == 0) throw 0;
            v = a / b;
        }
        // Written as !(v > 0) so that NaN, which stod can return, fails as well. A length of zero
        // would make render divide by zero.
        if (!(v > 0) || v > 1000) throw 0;
        return v;
    } catch (...) {
        throw RecipeError("bad length '" + s + "'");
    }
}

// Tokens "PITCH[+PITCH...][:LENGTH][~GLIDE]" or "r[:LENGTH]"; '|' marks bars and is skipped.
inline std::vector<Note> parseNotes(const std::string& text, double defaultLength, double start,
                                    int transpose) {
    std::vector<Note> out;
    double at = start;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '|'))
            ++i;
        if (i >= text.size()) break;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])) &&
               text[j] != '|')
            ++j;
        std::string tok = text.substr(i, j - i);
        i = j;
        Note n;
        n.start = at;
        n.length = defaultLength;
        // The suffixes come off from the right: C4+E4:1/2~-2 gives glide -2, then length 0.5, then
        // the pitches C4 and E4. In the other order the length text would still hold the glide and
        // be refused.
        size_t tilde = tok.find('~');
        if (tilde != std::string::npos) {
            try {
                size_t used = 0;
                std::string g = tok.substr(tilde + 1);
                n.glide = std::stod(g, &used);
                if (used != g.size()) throw 0;
            } catch (...) {
                throw RecipeError("bad glide in '" + tok + "'");
            }
            tok = tok.substr(0, tilde);
        }
        size_t colon = tok.find(':');
        if (colon != std::string::npos) {
            n.length = parseLength(tok.substr(colon + 1));
            tok = tok.substr(0, colon);
        }
        if (tok != "r") {
            size_t p = 0;
            // With <= a trailing '+' yields one more, empty pitch, which pitchFrequency rejects;
            // C4+ is an error and not a lone C4.
            while (p <= tok.size()) {
                size_t plus = tok.find('+', p);
                if (plus == std::string::npos) plus = tok.size();
                n.freqs.push_back(pitchFrequency(tok.substr(p, plus - p), transpose));
                p = plus + 1;
            }
        }
        // Rests advance the time too, which is all they do.
        at += n.length;
        out.push_back(std::move(n));
    }
    return out;
}

inline Wave parseWave(const std::string& w) {
    if (w == "square") return Wave::Square;
    if (w == "pulse25") return Wave::Pulse25;
    if (w == "pulse12") return Wave::Pulse12;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "sine") return Wave::Sine;
    if (w == "noise") return Wave::Noise;
    throw RecipeError("unknown wave '" + w + "'");
}

// A missing key gives the fallback, which is not checked against the range. A value that is
// present must be a number from lo to hi, both included; the negated test refuses NaN too.
inline double number(const nlohmann::json& j, const char* key, double fallback, double lo,
                     double hi) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    if (!v.is_number()) throw RecipeError(std::string("'") + key + "' is not a number");
    double d = v.get<double>();
    if (!(d >= lo && d <= hi))
        throw RecipeError(std::string("'") + key + "' out of range " + std::to_string(lo) + ".." +
                          std::to_string(hi));
    return d;
}

inline Recipe parseRecipe(const nlohmann::json& j, const std::string& name) {
    if (!j.is_object()) throw RecipeError("a recipe is a JSON object");
    Recipe r;
    r.name = name;
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw RecipeError("'loop' is not true or false");
        r.loop = j["loop"].get<bool>();
    }
    r.tempo = number(j, "tempo", 60, 10, 1000);
    r.length = number(j, "length", 0, 0, 10000);
    r.peak = number(j, "peak", r.loop ? 0.7 : 0.5, 0.01, kMaxPeak);
    // The cast drops a fraction: 22050.9 becomes 22050.
    r.sampleRate = static_cast<int>(number(j, "rate", 22050, 8000, 48000));
    // render wraps a loop at this length and so cannot take the end from the last note, as it does
    // for other sounds.
    if (r.loop && r.length <= 0) throw RecipeError("a loop needs its 'length' in beats");
    if (!j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
        throw RecipeError("'voices' must be a non-empty list");
    for (size_t vi = 0; vi < j["voices"].size(); ++vi) {
        const auto& jv = j["voices"][vi];
        std::string where = "voices[" + std::to_string(vi) + "]: ";
        try {
            if (!jv.is_object()) throw RecipeError("not an object");
            Voice v;
            if (jv.contains("wave")) {
                if (!jv["wave"].is_string()) throw RecipeError("'wave' is not a text");
                v.wave = parseWave(jv["wave"].get<std::string>());
            }
            v.volume = number(jv, "volume", 1, 0, 4);
            // Has to stay above zero, because render divides by the sounding time of a note.
            v.gate = number(jv, "gate", 0.9, 0.01, 1);
            v.arpeggio = number(jv, "arpeggio", 0, 0, 16);
            v.lowpass = number(jv, "lowpass", 0, 0, 20000);
            int transpose = static_cast<int>(number(jv, "transpose", 0, -48, 48));
            double len = number(jv, "len", 1, 1.0 / 64, 1000);
            double at = number(jv, "at", 0, 0, 10000);
            int repeat = static_cast<int>(number(jv, "repeat", 1, 1, 1000));
            if (jv.contains("envelope")) {
                const auto& e = jv["envelope"];
                if (!e.is_object()) throw RecipeError("'envelope' is not an object");
                v.env.attack = number(e, "attack", v.env.attack, 0, 10);
                v.env.decay = number(e, "decay", v.env.decay, 0, 10);
                v.env.sustain = number(e, "sustain", v.env.sustain, 0, 1);
                v.env.release = number(e, "release", v.env.release, 0, 10);
            }
            if (jv.contains("vibrato")) {
                // An empty object is enough to turn vibrato on, at 5 Hz and 0.2 semitones; without
                // the key the depth stays 0. Tremolo works the same way with its own defaults.
                const auto& e = jv["vibrato"];
                v.vibratoRate = number(e, "rate", 5, 0, 100);
                v.vibratoDepth = number(e, "depth", 0.2, 0, 12);
            }
            if (jv.contains("tremolo")) {
                const auto& e = jv["tremolo"];
                v.tremoloRate = number(e, "rate", 10, 0, 200);
                v.tremoloDepth = number(e, "depth", 1, 0, 1);
            }
            std::string text;
            if (!jv.contains("notes")) throw RecipeError("no 'notes'");
            if (jv["notes"].is_string()) {
                text = jv["notes"].get<std::string>();
            } else if (jv["notes"].is_array()) {
                for (const auto& line : jv["notes"]) {
                    if (!line.is_string()) throw RecipeError("'notes' lines must be texts");
                    // The space keeps the last token of one line apart from the first of the next.
                    text += line.get<std::string>() + " ";
                }
            } else {
                throw RecipeError("'notes' must be a text or a list of texts");
            }
            double start = at;
            for (int k = 0; k < repeat; ++k) {
                // Notes carry absolute starts, so the text is parsed again for each round from
                // where the last one ended. Two beats of notes with at 2 and repeat 3 start at
                // beats 2, 4 and 6; a closing rest counts towards that spacing.
                auto notes = parseNotes(text, len, start, transpose);
                if (notes.empty()) throw RecipeError("no notes");
                start = notes.back().start + notes.back().length;
                v.notes.insert(v.notes.end(), notes.begin(), notes.end());
            }
            r.voices.push_back(std::move(v));
        } catch (const RecipeError& e) {
            throw RecipeError(where + e.what());
        }
    }
    return r;
}

// Expects phase from 0 up to 1 and returns a level within -1..1. noise and held belong to the
// caller and matter to Wave::Noise alone: noise is the generator's state, held the level kept
// until the phase wraps again.
inline double oscillator(Wave w, double phase, uint32_t& noise, double& held, bool wrapped) {
    switch (w) {
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Pulse25:
            return phase < 0.25 ? 1.0 : -1.0;
        case Wave::Pulse12:
            return phase < 0.125 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Starts at 1, falls to -1 at phase 0.5 and climbs back.
            return 4.0 * std::fabs(phase - 0.5) - 1.0;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Noise:
            if (wrapped) {
                noise = noise * 1664525u + 1013904223u;
                // The upper 24 bits over 2^23 give 0 to just under 2, moved down to -1 to just
                // under 1.
                held = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
            }
            return held;
    }
    return 0;
}

// t and off are seconds from the start of the note, off being where its sounding part ends. The
// release falls from the level reached by then: with an attack of 0.1 and off at 0.05 it starts
// from 0.5, not from the sustain level.
inline double envelopeAt(const Envelope& e, double t, double off) {
    // A zero attack or decay fails its test, so neither division meets a zero. With the default
    // envelope 0.045 s is halfway through the decay: 1 - 0.3 * 0.5 = 0.85.
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        u -= e.attack;
        if (u < e.decay) return 1.0 - (1.0 - e.sustain) * (u / e.decay);
        return e.sustain;
    };
    if (t < off) return held(t);
    // At least 2 ms of fade, as a sudden stop is heard as a click. render uses the same minimum
    // for the length of notes and of the sound; if the two differed, tails would be cut off or
    // followed by silence.
    double rel = std::max(e.release, 0.002);
    double u = t - off;
    return u >= rel ? 0.0 : held(off) * (1.0 - u / rel);
}

// The sound as floating-point samples (unscaled).
inline std::vector<double> render(const Recipe& r) {
    const double sr = r.sampleRate;
    const double beat = 60.0 / r.tempo;
    double endSec = r.length * beat;
    // Rests are passed over, so a closing rest does not lengthen the sound, while a recipe's
    // length acts as a minimum.
    if (!r.loop) {
        for (const auto& v : r.voices)
            for (const auto& n : v.notes)
                if (!n.freqs.empty())
                    endSec = std::max(endSec, (n.start + n.length * v.gate) * beat +
                                                  std::max(v.env.release, 0.002));
    }
    // Sixteen beats at tempo 120 last 8 s, which is 176400 samples at 22050 Hz.
    size_t total = static_cast<size_t>(std::ceil(endSec * sr));
    if (total == 0) throw RecipeError("the sound is empty");
    std::vector<double> mix(total, 0.0);
    std::vector<double> buf;
    // A fixed start makes the same recipe give the same noise each time. The state runs on through
    // all voices and notes, so an added noise note changes those rendered after it.
    uint32_t noise = 22222u;
    for (const auto& v : r.voices) {
        // Each voice gets a cleared buffer of its own, so its lowpass cannot touch the others.
        buf.assign(total, 0.0);
        for (const auto& n : v.notes) {
            if (n.freqs.empty()) continue;
            const double off = n.length * v.gate * beat;
            const double dur = off + std::max(v.env.release, 0.002);
            const size_t first = static_cast<size_t>(n.start * beat * sr);
            const size_t count = static_cast<size_t>(dur * sr);
            const bool arp = v.arpeggio > 0 && n.freqs.size() > 1;
            // An arpeggio plays the chord through one oscillator whose phase runs on from pitch to
            // pitch; otherwise each pitch has its own.
            const size_t oscs = arp ? 1 : n.freqs.size();
            std::vector<double> phase(oscs, 0.0), held(oscs, 0.0);
            for (size_t s = 0; s < count; ++s) {
                double t = s / sr;
                double amp = envelopeAt(v.env, t, off);
                // The factor swings between 1 - depth and 1, so tremolo lowers the level and does
                // not raise it.
                if (v.tremoloDepth > 0)
                    amp *=
                        1.0 - v.tremoloDepth *
                                  (0.5 + 0.5 * std::sin(2 * std::numbers::pi * v.tremoloRate * t));
                // The glide is complete at the end of the sounding part and holds through the
                // release.
                double bend = n.glide * std::min(t / off, 1.0);
                if (v.vibratoDepth > 0)
                    bend += v.vibratoDepth * std::sin(2 * std::numbers::pi * v.vibratoRate * t);
                double ratio = std::pow(2.0, bend / 12.0);
                double x = 0;
                for (size_t o = 0; o < oscs; ++o) {
                    // With an arpeggio of 0.25 at tempo 60 and three pitches, t = 0.8 falls in
                    // step 3, which is pitch 0 again.
                    double f =
                        arp ? n.freqs[static_cast<size_t>(t / (v.arpeggio * beat)) % n.freqs.size()]
                            : n.freqs[o];
                    // Noise takes a new level once per cycle, hence the faster phase: A4 gives
                    // 3520 levels a second.
                    double step = f * ratio / sr * (v.wave == Wave::Noise ? 8.0 : 1.0);
                    // Adding up steps, and not computing the phase from t, lets the frequency
                    // change without a jump in the wave.
                    phase[o] += step;
                    // The first sample counts as a wrap, or noise would stay at its initial 0 for
                    // the whole first cycle.
                    bool wrapped = phase[o] >= 1.0 || s == 0;
                    phase[o] -= std::floor(phase[o]);
                    x += oscillator(v.wave, phase[o], noise, held[o], wrapped);
                }
                size_t idx = first + s;
                // A loop folds the tail of a late note onto its beginning; any other sound ends
                // here.
                if (idx >= total) {
                    if (!r.loop) break;
                    idx %= total;
                }
                buf[idx] += x * amp;
            }
        }
        if (v.lowpass > 0) {
            // The share of the gap to the input that y closes with each sample: a lowpass of 1000
            // Hz at a rate of 22050 gives about 0.25.
            double a = 1.0 - std::exp(-2 * std::numbers::pi * v.lowpass / sr);
            double y = 0;
            // Twice round for loops, so the filter has settled where the loop joins.
            for (int pass = 0; pass < (r.loop ? 2 : 1); ++pass)
                for (size_t i = 0; i < total; ++i) {
                    y += a * (buf[i] - y);
                    // Written in the last pass alone, so both rounds of a loop read the unfiltered
                    // samples.
                    if (pass == (r.loop ? 1 : 0)) buf[i] = y;
                }
        }
        for (size_t i = 0; i < total; ++i) mix[i] += buf[i] * v.volume;
    }
    return mix;
}

// Scales to the recipe's peak and converts to 16-bit samples.
inline std::vector<int16_t> toPcm(const std::vector<double>& x, double peak) {
    double top = 0;
    for (double s : x) top = std::max(top, std::fabs(s));
    // Silence has no peak to scale by; the division below would be by zero.
    if (!(top > 0)) throw RecipeError("the sound is silent");
    // Samples 0.5 and -2 with a peak of 0.5 give a scale of 8191.75 and come out as 4096 and
    // -16384.
    double scale = std::min(peak, kMaxPeak) * 32767.0 / top;
    std::vector<int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i) out[i] = static_cast<int16_t>(std::lround(x[i] * scale));
    return out;
}

// Shifting puts the low byte first, as WAV requires, whatever the byte order of the machine.
inline void put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>(v >> 8);
}
inline void put32(std::string& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v & 0xffff));
    put16(b, static_cast<uint16_t>(v >> 16));
}

// A RIFF/WAVE file: PCM, 16-bit, mono.
inline std::string wavBytes(const std::vector<int16_t>& pcm, int rate) {
    std::string b;
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    b += "RIFF";
    // The 44-byte header less the 8 bytes that RIFF leaves out of its size: three samples give 42
    // in a file of 50.
    put32(b, 36 + data);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame and bits per sample. All three follow from 16-bit
    // mono and must change together.
    put32(b, static_cast<uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, data);
    for (int16_t s : pcm) put16(b, static_cast<uint16_t>(s));
    return b;
}

// samples holds the values in file order, so several channels lie interleaved and its size counts
// all of them.
struct WavData {
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Does no bounds check: the caller must know that four bytes exist from at on. Going through
// unsigned char keeps bytes of 0x80 and above from filling the higher bits with ones.
inline uint32_t get32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
inline uint16_t get16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

// Reads a 16-bit PCM WAV file; throws RecipeError on anything else.
inline WavData readWav(const std::string& bytes) {
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw RecipeError("not a RIFF/WAVE file");
    if (get32(bytes, 4) + 8 != bytes.size()) throw RecipeError("RIFF size is wrong");
    WavData w;
    // Chunks begin after "RIFF", the size and "WAVE".
    size_t at = 12;
    bool fmt = false;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = get32(bytes, at + 4);
        // Checked before the contents are touched, so the offsets used below stay within the
        // string.
        if (at + 8 + size > bytes.size()) throw RecipeError("chunk '" + id + "' overruns");
        if (id == "fmt ") {
            // Sixteen bytes reach to the end of the bit depth at at + 22, the last field read.
            if (size < 16 || get16(bytes, at + 8) != 1) throw RecipeError("not PCM");
            w.channels = get16(bytes, at + 10);
            w.rate = static_cast<int>(get32(bytes, at + 12));
            w.bits = get16(bytes, at + 22);
            fmt = true;
        } else if (id == "data") {
            if (!fmt || w.bits != 16) throw RecipeError("data before a 16-bit format");
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<int16_t>(get16(bytes, at + 8 + 2 * i));
            // The first data chunk ends the search; what follows it is not looked at.
            return w;
        }
        // Chunks start at even offsets, so one with 5 bytes of data is followed by a padding byte
        // its size does not count.
        at += 8 + size + (size & 1);
    }
    throw RecipeError("no data chunk");
}

}  // namespace synth
