/*
 * Turns layout files into a library of symbols and makes clips from them. A load parses all its
 * text first and hands the definitions to commit, which checks them against the library and only
 * then stores them with their scripts compiled. Making goes through make, which passes a Build to
 * the bound class or to a plain Clip; Build::fill adds the children and calls make again for each
 * nested symbol. That recursion relies on what commit has checked: names that exist, pictures that
 * are resolved and no symbol that contains itself.
 */
#include "engine/timeline/SymbolLibrary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/timeline/LayoutParser.h"

namespace engine {

namespace {

// applyState, stateOf and keepChanges must cover the same properties. One left out of stateOf
// would look changed whenever the layout's value differs from the default, and keepChanges would
// put that default back.
void applyState(DisplayObject& o, const ChildState& s) {
    o.x = s.x, o.y = s.y, o.scaleX = s.scaleX, o.scaleY = s.scaleY, o.rotation = s.rotation;
    o.alpha = s.alpha, o.visible = s.visible, o.colorTransform = s.colorTransform;
}

ChildState stateOf(const DisplayObject& o) {
    ChildState s;
    s.x = o.x, s.y = o.y, s.scaleX = o.scaleX, s.scaleY = o.scaleY, s.rotation = o.rotation;
    s.alpha = o.alpha, s.visible = o.visible, s.colorTransform = o.colorTransform;
    return s;
}

// Puts back the properties that differ between placed (the layout's) and own (the object's).
void keepChanges(DisplayObject& o, const ChildState& placed, const ChildState& own) {
    // The comparison is exact and per property: if the layout places a clip at x 100, y 50 and its
    // constructor sets x to 120, x goes back to 120 while y stays with the timeline.
    if (own.x != placed.x) o.x = own.x;
    if (own.y != placed.y) o.y = own.y;
    if (own.scaleX != placed.scaleX) o.scaleX = own.scaleX;
    if (own.scaleY != placed.scaleY) o.scaleY = own.scaleY;
    if (own.rotation != placed.rotation) o.rotation = own.rotation;
    if (own.alpha != placed.alpha) o.alpha = own.alpha;
    if (own.visible != placed.visible) o.visible = own.visible;
    if (!(own.colorTransform == placed.colorTransform)) o.colorTransform = own.colorTransform;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LayoutError(path, "", "", std::string("cannot read: ") + std::strerror(errno));
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Fills one clip from its symbol while the clip (or its bound class) is constructed.
class SymbolLibrary::Build : public ClipContent {
  public:
    // Holds references only, and make keeps it on its stack, so a factory must use the content
    // during its call and not store it.
    Build(const SymbolLibrary& lib, const Entry& e, const ChildDef* placement)
        : lib_(lib), e_(e), placement_(placement) {}

    void fill(Clip& c) const override {
        const SymbolDef& d = e_.def;
        // Null for a clip made by create or createWith, which then keeps its own name and state;
        // set for a clip nested in another symbol's layout.
        if (placement_) {
            c.name = placement_->name;
            applyState(c, placement_->keys.front().state);
            if (!placement_->touchable) c.setTouchable(false);
        }
        c.symbolName = d.name;
        c.setTotalFrames(d.frames);
        for (const FrameLabel& l : d.labels) c.addLabel(l.name, l.frame);
        for (const ChildDef& cd : d.children) {
            DisplayPtr o = makeChild(cd);
            // Taken before the child joins the timeline, while it still holds what its constructor
            // left, so that adding it cannot lose those values.
            ChildState own = stateOf(*o);
            c.addTimelineChild(o, cd.first, cd.last, cd.keys);
            // What a bound class's constructor changed on itself is code's, and stays.
            if (cd.kind == ChildDef::Kind::Symbol) keepChanges(*o, cd.keys.front().state, own);
        }
        c.settleTimeline();  // masks may name siblings placed after them
        if (d.motion) c.setMotion(d.motion);
        for (const auto& [frame, scripts] : e_.scripts)
            for (const FrameScript& s : scripts) c.addFrameScript(frame, s);
    }

  private:
    DisplayPtr makeChild(const ChildDef& cd) const {
        DisplayPtr o;
        switch (cd.kind) {
            case ChildDef::Kind::Symbol:
                // The lookup is not tested because commit refuses a child whose symbol is unknown,
                // and symbols are not removed. It returns at once because fill has already applied
                // the name, state and touchability; applying the state again below would undo what
                // the bound class's constructor changed.
                return lib_.make(lib_.symbols_.find(cd.symbol)->second, &cd);
            case ChildDef::Kind::Shape: {
                auto s = std::make_shared<Shape>();
                s->items = cd.items;
                o = s;
                break;
            }
            case ChildDef::Kind::Text: {
                auto t = std::make_shared<TextField>();
                applyTextDef(*t, cd);
                o = t;
                break;
            }
            case ChildDef::Kind::Picture:
                o = std::make_shared<Bitmap>(cd.resolved);
                break;
        }
        o->name = cd.name;
        applyState(*o, cd.keys.front().state);
        if (!cd.touchable) o->setTouchable(false);
        return o;
    }

    const SymbolLibrary& lib_;
    const Entry& e_;
    const ChildDef* placement_;
};

SymbolLibrary::SymbolLibrary() : hooks_(std::make_shared<ScriptHooks>()) {}

void SymbolLibrary::setSoundHook(SoundHook hook) {
    // Changes the shared hooks object in place rather than replacing it, since the scripts
    // compiled in commit were given that same object.
    hooks_->sound = std::move(hook);
}

void SymbolLibrary::loadFile(const std::string& path) {
    commit(parseLayout(readWhole(path), path));
}

void SymbolLibrary::loadString(std::string_view json, const std::string& fileName) {
    commit(parseLayout(json, fileName));
}

void SymbolLibrary::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // An error ends the loop just as the end of the folder does, so ec has to be looked at
    // afterwards to tell a partial listing from a full one.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) throw LayoutError(dir, "", "", "cannot list the folder: " + ec.message());
    // The order in which a folder is listed is unspecified; sorting makes the load, and the file
    // named in a duplicate error, the same on each run.
    std::sort(files.begin(), files.end());
    std::vector<SymbolDef> all;
    for (const auto& f : files) {
        auto defs = parseLayout(readWhole(f.string()), f.string());
        for (auto& d : defs) all.push_back(std::move(d));
    }
    // One commit for all files lets a symbol in the first file use one from the last, and leaves
    // the library untouched if a single file is refused.
    commit(std::move(all));
}

// Works in passes that depend on each other: names, then references and pictures, then cycles,
// then storing. `all` points into defs and symbols_, so defs must not be resized or moved from
// until the checks are over.
void SymbolLibrary::commit(std::vector<SymbolDef> defs) {
    // Everything is checked against the library as it would be; nothing changes on an error.
    std::map<std::string, const SymbolDef*, std::less<>> all;
    for (const auto& [name, e] : symbols_) all[name] = &e.def;
    for (const SymbolDef& d : defs) {
        // emplace leaves an existing entry alone, so this catches a name used twice within the
        // load as well as one already in the library.
        auto [it, fresh] = all.emplace(d.name, &d);
        if (!fresh)
            throw LayoutError(d.file, d.name, "name",
                              "symbol already defined in " + it->second->file);
    }
    auto childNamed = [](const SymbolDef& d, std::string_view n) -> const ChildDef* {
        for (const ChildDef& c : d.children)
            if (c.name == n) return &c;
        return nullptr;
    };
    for (SymbolDef& d : defs) {
        for (ChildDef& c : d.children) {
            if (c.kind == ChildDef::Kind::Symbol && !all.count(c.symbol))
                throw LayoutError(d.file, d.name, c.field + ".symbol",
                                  "no symbol \"" + c.symbol + "\" in the library");
            if (c.kind == ChildDef::Kind::Picture) {
                if (!resolver_)
                    throw LayoutError(d.file, d.name, c.field + ".picture",
                                      "picture \"" + c.picture + "\" but no picture resolver");
                // Written into the incoming definitions, not the library, so a later error
                // discards the pictures along with them.
                c.resolved = resolver_(c.picture);
                if (!c.resolved)
                    throw LayoutError(d.file, d.name, c.field + ".picture",
                                      "no picture \"" + c.picture + "\"");
            }
        }
        if (d.motion)
            for (size_t i = 0; i < d.motion->size(); ++i) {
                MotionPiece& p = (*d.motion)[i];
                std::string field = "motion[" + std::to_string(i) + "].picture";
                if (!resolver_)
                    throw LayoutError(d.file, d.name, field,
                                      "picture \"" + p.pictureName + "\" but no picture resolver");
                p.picture = resolver_(p.pictureName);
                if (!p.picture)
                    throw LayoutError(d.file, d.name, field,
                                      "no picture \"" + p.pictureName + "\"");
            }
        // Script paths reaching into instances ("_window._in") must lead somewhere.
        for (const auto& [frame, actions] : d.scripts)
            for (const ScriptAction& a : actions) {
                const SymbolDef* here = &d;
                // For "_window._in" the first round looks up "_window", which must be a symbol,
                // and the second looks up "_in" among that symbol's children. The last name may be
                // a child of any kind. An empty target means the clip itself and skips the loop.
                std::string_view rest = a.target;
                while (!rest.empty()) {
                    size_t dot = rest.find('.');
                    const ChildDef* c = childNamed(*here, rest.substr(0, dot));
                    if (!c)
                        throw LayoutError(d.file, d.name, a.field,
                                          "no child \"" + std::string(rest.substr(0, dot)) +
                                              "\" on the path \"" + a.target + "\"");
                    if (dot == std::string_view::npos) break;
                    if (c->kind != ChildDef::Kind::Symbol)
                        throw LayoutError(d.file, d.name, a.field,
                                          "\"" + c->name + "\" on the path \"" + a.target +
                                              "\" holds no children");
                    here = all.find(c->symbol)->second;
                    rest.remove_prefix(dot + 1);
                }
            }
    }
    // A symbol holding itself, directly or through others, could never be made.
    std::function<void(const SymbolDef&, std::vector<const SymbolDef*>&)> walk =
        [&](const SymbolDef& d, std::vector<const SymbolDef*>& stack) {
            for (const ChildDef& c : d.children) {
                if (c.kind != ChildDef::Kind::Symbol) continue;
                const SymbolDef* inner = all.find(c.symbol)->second;
                if (std::find(stack.begin(), stack.end(), inner) != stack.end())
                    throw LayoutError(d.file, d.name, c.field + ".symbol",
                                      "symbol \"" + c.symbol + "\" contains itself");
                stack.push_back(inner);
                walk(*inner, stack);
                stack.pop_back();
            }
        };
    // Starting from the new symbols is enough: those loaded earlier can refer only to symbols that
    // were known then, so no cycle can close through them alone.
    for (const SymbolDef& d : defs) {
        std::vector<const SymbolDef*> stack{&d};
        walk(d, stack);
    }
    for (SymbolDef& d : defs) {
        Entry e;
        // Scripts are compiled once here and shared by the clips made later. It must happen before
        // the definition is moved into the entry, and the name is copied before the entry itself
        // is moved.
        for (auto& [frame, actions] : d.scripts)
            e.scripts[frame].push_back(compileFrameScript(actions, hooks_));
        e.def = std::move(d);
        std::string name = e.def.name;
        symbols_.emplace(std::move(name), std::move(e));
    }
}

// The pointer stays good across later loads, since map entries do not move and none are erased.
const SymbolDef* SymbolLibrary::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second.def;
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : symbols_) out.push_back(name);
    return out;
}

void SymbolLibrary::bindFactory(std::string symbolName, Factory factory) {
    // Replaces an earlier binding. The symbol need not be loaded yet, as the name is looked up
    // each time a clip is made; clips already made keep their class.
    factories_[std::move(symbolName)] = std::move(factory);
}

// `use` wins over the bound factory, which wins over a plain Clip. It applies to this clip alone:
// nested symbols come through makeChild without it and get their own bound classes.
ClipPtr SymbolLibrary::make(const Entry& e, const ChildDef* placement, const Factory* use) const {
    Build content(*this, e, placement);
    auto f = factories_.find(e.def.name);
    ClipPtr c = use                     ? (*use)(content)
                : f != factories_.end() ? f->second(content)
                                        : std::make_shared<Clip>(content);
    // Stops a factory that returned null here, before fill reads the state of a child that is not
    // there.
    if (!c) throw LayoutError(e.def.file, e.def.name, "", "the bound class made nothing");
    return c;
}

ClipPtr SymbolLibrary::create(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end())
        throw LayoutError("", std::string(name), "", "no such symbol in the library");
    return make(it->second, nullptr);
}

ClipPtr SymbolLibrary::tryCreate(std::string_view name) const {
    auto it = symbols_.find(name);
    // Null stands only for an unknown name; a bound class that makes nothing still throws.
    return it == symbols_.end() ? nullptr : make(it->second, nullptr);
}

}  // namespace engine
