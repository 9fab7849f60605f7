/*
 * Walks a symbol's children, and those of the symbols placed inside it, and gathers the pictures
 * and texts they show. layoutShows starts the walk at the top symbol; each visible child in range
 * is recorded with the top symbol's frame it shows at, and result() then orders the finds by that
 * frame. The two "seen" sets live for the whole walk, so something found in several nested symbols
 * is still listed once.
 */
#include "engine/timeline/LayoutShows.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace engine {

namespace {

class Harvest {
  public:
    explicit Harvest(const SymbolLibrary& lib) : lib_(lib) {}

    // The symbol's children on its frames from..to; `at`: the frame of the top symbol they
    // show at (0: their own first one, from at the earliest); (x, y): where the symbol's
    // origin is, in the top symbol's units, and its scale.
    void symbol(std::string_view name, int from, int to, int at, double x, double y, double scale,
                int depth) {
        const SymbolDef* d = lib_.symbol(name);
        if (!d || depth > 32) return;  // the library refuses cycles; the bound is a guard
        for (const ChildDef& cd : d->children) {
            // Only the first keyframe decides visibility and place: a child that starts hidden is
            // skipped even if a later key shows it. The front is there to read because keys is
            // never empty.
            const ChildState& s = cd.keys.front().state;
            if (cd.first > to || cd.last < from || !s.visible) continue;
            double cx = x + s.x * scale, cy = y + s.y * scale;
            if (parked(cx, cy)) continue;
            // With from 5, a child placed at frame 3 counts as shown at 5, one placed at frame 8
            // at 8. Inside a nested symbol the frame of the enclosing child is kept.
            int shownAt = at > 0 ? at : std::max(cd.first, from);
            switch (cd.kind) {
                case ChildDef::Kind::Picture:
                    if (cd.resolved && pictureSeen_.insert(cd.resolved.get()).second)
                        pictures_.push_back({shownAt, cd.resolved});
                    break;
                case ChildDef::Kind::Text:
                    text(cd, shownAt);
                    break;
                case ChildDef::Kind::Symbol:
                    // Positions add up on the way down: a child at x 1500 inside an unscaled
                    // symbol placed at x 600 is at 2100, so it is parked.
                    symbol(cd.symbol, 1, 1, shownAt, cx, cy, scale * s.scaleX, depth + 1);
                    break;
                case ChildDef::Kind::Shape:
                    break;
            }
        }
    }

    LayoutShows result(int from) {
        std::stable_sort(pictures_.begin(), pictures_.end(), [from](const auto& a, const auto& b) {
            // For from 1, a 100x100 picture at frame 1 goes before a 20x20 one there; from frame 2
            // on, size is not compared and the stable sort keeps the order of the walk.
            if (a.first != b.first) return a.first < b.first;
            return a.first == from &&
                   a.second->width * a.second->height > b.second->width * b.second->height;
        });
        std::stable_sort(texts_.begin(), texts_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        LayoutShows out;
        // The entries are moved out, so a Harvest gives its result once.
        for (auto& p : pictures_) out.pictures.push_back(std::move(p.second));
        for (auto& t : texts_) out.texts.push_back(std::move(t.second));
        return out;
    }

  private:
    // Layouts park a window that opens later far off the stage (3000 units away).
    static bool parked(double x, double y) {
        return std::abs(x) >= kParked || std::abs(y) >= kParked;
    }
    static constexpr double kParked = 2000;

    void text(const ChildDef& cd, int shownAt) {
        if (cd.text.empty()) return;
        const TextFormat& f = cd.format;
        // Position is not in the key: the same text in the same format and box at two places is
        // one entry.
        auto key = std::make_tuple(cd.text, f.size, f.color, f.bold, static_cast<int>(f.align),
                                   f.outlineColor, f.outlineWidth, f.leading, cd.width, cd.height,
                                   cd.wordWrap, cd.multiline);
        if (!textSeen_.insert(key).second) return;
        auto t = std::make_shared<TextField>();
        applyTextDef(*t, cd);
        texts_.push_back({shownAt, std::move(t)});
    }

    const SymbolLibrary& lib_;
    std::vector<std::pair<int, PicturePtr>> pictures_;
    std::vector<std::pair<int, std::shared_ptr<const TextField>>> texts_;
    std::set<const Picture*> pictureSeen_;
    std::set<std::tuple<std::string, double, Color, bool, int, Color, double, double, double,
                        double, bool, bool>>
        textSeen_;
};

}  // namespace

LayoutShows layoutShows(const SymbolLibrary& library, std::string_view symbol, int from, int to) {
    Harvest h(library);
    // A `to` below `from` is read as the single frame `from`.
    h.symbol(symbol, from, std::max(from, to), 0, 0, 0, 1, 0);
    return h.result(from);
}

}  // namespace engine
