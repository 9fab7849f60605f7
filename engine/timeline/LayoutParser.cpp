/*
 * Turns the JSON text of a layout into symbol definitions and stops with a LayoutError at the
 * first thing it does not accept, so a caller gets the whole file or nothing. parseLayout parses
 * the text and hands each entry of "symbols" to readSymbol, which calls the readers for children,
 * motion pieces and script actions. They share one Reader, which checks the kinds of values and
 * knows the file and current symbol for error messages. Alongside it goes a path string that grows
 * with each level, so that an error can name its field.
 */
#include "engine/timeline/LayoutParser.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/timeline/JsonNumberOverflow.h"
#include "engine/timeline/LayoutError.h"

namespace engine {

namespace {

using nlohmann::json;

// At the top there is no path yet, so join("", "frames") is "frames", without a leading dot;
// join("children[0]", "x") is "children[0].x".
std::string join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string item(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// The fields readState understands, allowed on a child and on each of its keyframes. A field added
// to readState must be added here too, or onlyKeys refuses it before it is read.
const std::set<std::string_view> kStateKeys = {
    "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "colorTransform", "mask"};

// Checked access to JSON values: a getter returns a value of the kind asked for or throws through
// fail, so the code after a call needs no error path. Values are never converted from another
// kind, such as the string "5" to a number.
class Reader {
  public:
    Reader(std::string file) : file_(std::move(file)) {}

    // The symbol named in errors. readSymbol empties and sets it, and it keeps its value after
    // readSymbol returns, which lets parseLayout name a symbol defined twice.
    std::string symbol;

    [[noreturn]] void fail(const std::string& field, const std::string& message) const {
        throw LayoutError(file_, symbol, field, message);
    }

    void object(const json& v, const std::string& path) const {
        if (!v.is_object()) fail(path, std::string("expected an object, found ") + v.type_name());
    }
    void array(const json& v, const std::string& path) const {
        if (!v.is_array()) fail(path, std::string("expected an array, found ") + v.type_name());
    }
    // Whole numbers pass too: 3 reads as 3.0.
    double number(const json& v, const std::string& path) const {
        if (!v.is_number()) fail(path, std::string("expected a number, found ") + v.type_name());
        return v.get<double>();
    }
    // Goes by how the number is written: 2 passes, while 2.0 is stored as a real and refused.
    int integer(const json& v, const std::string& path) const {
        if (!v.is_number_integer())
            fail(path, std::string("expected a whole number, found ") + v.type_name());
        auto n = v.get<long long>();
        // Within these limits the cast to int loses nothing, and two such numbers can be added
        // without leaving a 32-bit int.
        if (n < -1000000000LL || n > 1000000000LL) fail(path, "number out of range");
        return static_cast<int>(n);
    }
    // Both ends are allowed. Callers narrow the range to what they know: the whole symbol for a
    // label, the child's own span for a keyframe.
    int frame(const json& v, const std::string& path, int first, int last) const {
        int f = integer(v, path);
        if (f < first || f > last)
            fail(path, "frame " + std::to_string(f) + " outside " + std::to_string(first) + ".." +
                           std::to_string(last));
        return f;
    }
    bool boolean(const json& v, const std::string& path) const {
        if (!v.is_boolean())
            fail(path, std::string("expected true or false, found ") + v.type_name());
        return v.get<bool>();
    }
    std::string string(const json& v, const std::string& path) const {
        if (!v.is_string()) fail(path, std::string("expected a string, found ") + v.type_name());
        return v.get<std::string>();
    }
    Color color(const json& v, const std::string& path) const {
        std::string s = string(v, path);
        // The characters are checked before the conversion because std::stoul would also take a
        // sign or leading blanks, stop quietly at the first odd character, and throw its own
        // exception when there is no digit. The cast to uint8_t keeps bytes above 127 from
        // reaching isxdigit as negative numbers, which is undefined.
        bool hex =
            (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
        if (!hex) fail(path, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\", found \"" + s + "\"");
        auto n = static_cast<Color>(std::stoul(s.substr(1), nullptr, 16));
        // Six digits mean an opaque colour: "#FF8000" gives 0xFFFF8000. With eight the alpha is
        // the one written: "#80FF8000" gives 0x80FF8000.
        return s.size() == 7 ? (0xFF000000u | n) : n;
    }
    // Refuses fields nobody reads, so a slip such as "scalex" is an error and not a setting
    // silently lost. There are two sets so that a caller can add the shared kStateKeys to its own
    // keys without merging them. The value must already be known to be an object.
    void onlyKeys(const json& obj, const std::set<std::string_view>& a,
                  const std::set<std::string_view>& b, const std::string& path) const {
        for (const auto& [k, v] : obj.items())
            if (!a.count(k) && !b.count(k)) fail(join(path, k), "unknown field");
    }
    // The result refers into the parsed document and lives only as long as that does. A field
    // written as null counts as present and then fails the kind check of whichever getter reads
    // it.
    const json& required(const json& obj, const char* key, const std::string& path) const {
        auto it = obj.find(key);
        if (it == obj.end()) fail(join(path, key), "missing");
        return *it;
    }

  private:
    std::string file_;
};

// Overwrites only what obj gives; the rest of s stays as the caller filled it, which is how a
// keyframe inherits from the one before. Unknown fields of obj are not noticed here, so callers
// run onlyKeys on it first.
void readState(const Reader& r, const json& obj, const std::string& path, ChildState& s) {
    auto num = [&](const char* key, double& out) {
        if (auto it = obj.find(key); it != obj.end()) out = r.number(*it, join(path, key));
    };
    num("x", s.x);
    num("y", s.y);
    num("scaleX", s.scaleX);
    num("scaleY", s.scaleY);
    num("rotation", s.rotation);
    num("alpha", s.alpha);
    if (auto it = obj.find("visible"); it != obj.end())
        s.visible = r.boolean(*it, join(path, "visible"));
    if (auto it = obj.find("mask"); it != obj.end()) s.mask = r.string(*it, join(path, "mask"));
    if (auto it = obj.find("colorTransform"); it != obj.end()) {
        std::string cp = join(path, "colorTransform");
        r.object(*it, cp);
        // The transform is merged field by field as well: a keyframe that gives only "redOffset"
        // keeps the alphaMultiplier it inherited.
        ColorTransform& c = s.colorTransform;
        std::pair<const char*, double*> fields[] = {
            {"redMultiplier", &c.redMultiplier},   {"greenMultiplier", &c.greenMultiplier},
            {"blueMultiplier", &c.blueMultiplier}, {"alphaMultiplier", &c.alphaMultiplier},
            {"redOffset", &c.redOffset},           {"greenOffset", &c.greenOffset},
            {"blueOffset", &c.blueOffset},         {"alphaOffset", &c.alphaOffset}};
        // The allowed names come from the table that is read below, so the two cannot drift apart.
        std::set<std::string_view> names;
        for (auto& f : fields) names.insert(f.first);
        r.onlyKeys(*it, names, {}, cp);
        for (auto& [key, out] : fields)
            if (auto f = it->find(key); f != it->end()) *out = r.number(*f, join(cp, key));
    }
}

Shape::Item readShapeItem(const Reader& r, const json& j, const std::string& path) {
    r.object(j, path);
    Shape::Item it;
    std::string type = r.string(r.required(j, "type", path), join(path, "type"));
    // The type is read before the other fields because it decides which of them are allowed. Each
    // branch completes this set before its check, so a "radius" on an ellipse is an unknown field.
    std::set<std::string_view> keys = {"type", "fill", "stroke", "strokeWidth"};
    if (type == "rect" || type == "roundRect" || type == "ellipse") {
        it.kind = type == "rect"        ? Shape::Kind::Rect
                  : type == "roundRect" ? Shape::Kind::RoundRect
                                        : Shape::Kind::Ellipse;
        keys.insert({"x", "y", "w", "h"});
        if (type == "roundRect") keys.insert("radius");
        r.onlyKeys(j, keys, {}, path);
        // j is const, and [] on a const object must not be used for an absent key, so optional
        // fields are tested with contains first.
        it.box.x = j.contains("x") ? r.number(j["x"], join(path, "x")) : 0;
        it.box.y = j.contains("y") ? r.number(j["y"], join(path, "y")) : 0;
        it.box.w = r.number(r.required(j, "w", path), join(path, "w"));
        it.box.h = r.number(r.required(j, "h", path), join(path, "h"));
        // Zero is accepted for either side. The error names the item, since one test covers both
        // fields.
        if (it.box.w < 0 || it.box.h < 0) r.fail(path, "negative size");
        if (type == "roundRect")
            it.radius = r.number(r.required(j, "radius", path), join(path, "radius"));
    } else if (type == "polygon") {
        it.kind = Shape::Kind::Polygon;
        keys.insert("points");
        r.onlyKeys(j, keys, {}, path);
        std::string pp = join(path, "points");
        const json& pts = r.required(j, "points", path);
        r.array(pts, pp);
        if (pts.size() < 3) r.fail(pp, "a polygon needs at least 3 points");
        for (size_t i = 0; i < pts.size(); ++i) {
            std::string ip = item(pp, i);
            // The size is tested first, so the two index reads that follow stay inside the array.
            // [1, 2, 3] is refused and not cut short.
            if (!pts[i].is_array() || pts[i].size() != 2) r.fail(ip, "expected [x, y]");
            it.points.push_back({r.number(pts[i][0], ip), r.number(pts[i][1], ip)});
        }
        Rect box;
        for (Point p : it.points) box = box.united(Rect{p.x, p.y, 0, 0});
        it.box = box;
    } else {
        r.fail(join(path, "type"),
               "expected rect, roundRect, ellipse or polygon, found \"" + type + "\"");
    }
    if (j.contains("fill")) it.fill = r.color(j["fill"], join(path, "fill"));
    if (j.contains("stroke")) it.stroke = r.color(j["stroke"], join(path, "stroke"));
    if (j.contains("strokeWidth"))
        it.strokeWidth = r.number(j["strokeWidth"], join(path, "strokeWidth"));
    return it;
}

// Changes only the fields that are given, so f must come in holding its defaults.
void readTextFormat(const Reader& r, const json& j, const std::string& path, TextFormat& f) {
    r.object(j, path);
    r.onlyKeys(j, {"size", "color", "bold", "align", "outline", "leading"}, {}, path);
    if (j.contains("size")) f.size = r.number(j["size"], join(path, "size"));
    if (j.contains("color")) f.color = r.color(j["color"], join(path, "color"));
    if (j.contains("bold")) f.bold = r.boolean(j["bold"], join(path, "bold"));
    if (j.contains("leading")) f.leading = r.number(j["leading"], join(path, "leading"));
    if (j.contains("align")) {
        std::string a = r.string(j["align"], join(path, "align"));
        if (a == "left")
            f.align = TextAlign::Left;
        else if (a == "center")
            f.align = TextAlign::Center;
        else if (a == "right")
            f.align = TextAlign::Right;
        else
            r.fail(join(path, "align"), "expected left, center or right, found \"" + a + "\"");
    }
    if (j.contains("outline")) {
        std::string op = join(path, "outline");
        const json& o = j["outline"];
        r.object(o, op);
        r.onlyKeys(o, {"color", "width"}, {}, op);
        // An outline must say its colour, while its width falls back to 2: {"color": "#000000"} is
        // a complete outline.
        f.outlineColor = r.color(r.required(o, "color", op), join(op, "color"));
        f.outlineWidth = o.contains("width") ? r.number(o["width"], join(op, "width")) : 2;
    }
}

ChildDef readChild(const Reader& r, const json& j, const std::string& path, int frames) {
    r.object(j, path);
    ChildDef c;
    // Kept because readSymbol checks names and masks after this function has returned and still
    // has to say where the child stands.
    c.field = path;
    std::string kind = r.string(r.required(j, "kind", path), join(path, "kind"));
    // The fields shared by the four kinds. The branch for the kind adds its own and only then
    // checks, so "text" on a picture is refused.
    std::set<std::string_view> common = {"kind", "name", "from", "to", "keyframes", "touchable"};
    if (kind != "shape" && kind != "text" && kind != "picture" && kind != "symbol")
        r.fail(join(path, "kind"),
               "expected shape, text, picture or symbol, found \"" + kind + "\"");
    if (kind == "shape") {
        c.kind = ChildDef::Kind::Shape;
        common.insert("items");
        r.onlyKeys(j, common, kStateKeys, path);
        std::string ip = join(path, "items");
        const json& items = r.required(j, "items", path);
        r.array(items, ip);
        for (size_t i = 0; i < items.size(); ++i)
            c.items.push_back(readShapeItem(r, items[i], item(ip, i)));
    } else if (kind == "text") {
        c.kind = ChildDef::Kind::Text;
        common.insert({"text", "format", "width", "height", "wordWrap", "multiline"});
        r.onlyKeys(j, common, kStateKeys, path);
        if (j.contains("text")) c.text = r.string(j["text"], join(path, "text"));
        if (j.contains("format")) readTextFormat(r, j["format"], join(path, "format"), c.format);
        if (j.contains("width")) c.width = r.number(j["width"], join(path, "width"));
        if (j.contains("height")) c.height = r.number(j["height"], join(path, "height"));
        if (j.contains("wordWrap")) c.wordWrap = r.boolean(j["wordWrap"], join(path, "wordWrap"));
        if (j.contains("multiline"))
            c.multiline = r.boolean(j["multiline"], join(path, "multiline"));
    } else if (kind == "picture") {
        c.kind = ChildDef::Kind::Picture;
        common.insert("picture");
        r.onlyKeys(j, common, kStateKeys, path);
        c.picture = r.string(r.required(j, "picture", path), join(path, "picture"));
        if (c.picture.empty()) r.fail(join(path, "picture"), "empty picture name");
    } else if (kind == "symbol") {
        c.kind = ChildDef::Kind::Symbol;
        common.insert("symbol");
        r.onlyKeys(j, common, kStateKeys, path);
        c.symbol = r.string(r.required(j, "symbol", path), join(path, "symbol"));
        if (c.symbol.empty()) r.fail(join(path, "symbol"), "empty symbol name");
    }
    if (j.contains("name")) c.name = r.string(j["name"], join(path, "name"));
    if (j.contains("touchable")) c.touchable = r.boolean(j["touchable"], join(path, "touchable"));
    c.first = j.contains("from") ? r.frame(j["from"], join(path, "from"), 1, frames) : 1;
    // The lower limit is c.first, so a span is never empty. In a symbol of 20 frames, "from": 5
    // alone gives 5..20, and "to": 4 beside it is refused.
    c.last = j.contains("to") ? r.frame(j["to"], join(path, "to"), c.first, frames) : frames;

    // The child's own fields become the first key, on its first frame. The list is therefore never
    // empty, and back() below has something to return.
    Keyframe base;
    base.frame = c.first;
    readState(r, j, path, base.state);
    c.keys.push_back(base);
    if (j.contains("keyframes")) {
        std::string kp = join(path, "keyframes");
        const json& ks = j["keyframes"];
        r.array(ks, kp);
        for (size_t i = 0; i < ks.size(); ++i) {
            std::string p = item(kp, i);
            r.object(ks[i], p);
            r.onlyKeys(ks[i], {"frame", "tween"}, kStateKeys, p);
            int f = r.frame(r.required(ks[i], "frame", p), join(p, "frame"), c.first, c.last);
            // Starts as a copy of the previous key's state, so a keyframe writes only what
            // changes: after "x": 10, a keyframe with just "y": 5 is still at x 10. The tween flag
            // is not inherited and must be set on each keyframe that wants it.
            Keyframe k{f, c.keys.back().state, false};
            readState(r, ks[i], p, k.state);
            if (ks[i].contains("tween")) k.tween = r.boolean(ks[i]["tween"], join(p, "tween"));
            // The replacement already holds the base state, copied above, so nothing is lost. The
            // child itself takes no "tween" field, so this is also how its first key gets one.
            if (f == c.first && c.keys.size() == 1) {
                c.keys[0] = k;  // a keyframe on the first frame refines the child's own fields
            } else if (f <= c.keys.back().frame) {
                r.fail(join(p, "frame"), "keyframes must be in increasing frame order");
            } else {
                c.keys.push_back(k);
            }
        }
    }
    return c;
}

// Needs the frame count and labels of s, so readSymbol must have read both. The child named by a
// target is not checked here but by readSymbol.
ScriptAction readAction(const Reader& r, const json& j, const std::string& path,
                        const SymbolDef& s) {
    ScriptAction a;
    a.field = path;
    // Actions without a parameter are written as plain strings. For hideSelf and showSelf the
    // target stays empty, and that is what marks the symbol itself.
    if (j.is_string()) {
        std::string w = j.get<std::string>();
        if (w == "stop")
            a.kind = ScriptAction::Kind::Stop;
        else if (w == "play")
            a.kind = ScriptAction::Kind::Play;
        else if (w == "hideSelf")
            a.kind = ScriptAction::Kind::Hide;
        else if (w == "showSelf")
            a.kind = ScriptAction::Kind::Show;
        else
            r.fail(path, "expected stop, play, hideSelf, showSelf or an action object, found \"" +
                             w + "\"");
        return a;
    }
    r.object(j, path);
    static const std::set<std::string_view> verbs = {"gotoAndPlay", "gotoAndStop", "hide",
                                                     "show",        "call",        "sound"};
    // "arg" goes in the second set because it is no verb: the loop below must not count it as an
    // action.
    r.onlyKeys(j, verbs, {"arg"}, path);
    std::string verb;
    for (const auto& [k, v] : j.items())
        if (verbs.count(k)) {
            // Exactly one verb may stand in an object: {"hide": "a", "show": "b"} stops here, and
            // {"arg": "x"} stops below with no action. Two actions need two entries in the list,
            // which also fixes their order.
            if (!verb.empty()) r.fail(path, "more than one action in one object");
            verb = k;
        }
    if (verb.empty()) r.fail(path, "no action");
    if (j.contains("arg") && verb != "call") r.fail(join(path, "arg"), "only a call takes an arg");
    std::string vp = join(path, verb);
    const json& v = j[verb];
    if (verb == "gotoAndPlay" || verb == "gotoAndStop") {
        a.kind = verb == "gotoAndPlay" ? ScriptAction::Kind::GotoAndPlay
                                       : ScriptAction::Kind::GotoAndStop;
        // A string is a label and a number is a frame. readSymbol refuses empty label names, so ""
        // never matches, and an empty a.label afterwards reliably means that a.frame is to be
        // used.
        if (v.is_string()) {
            a.label = v.get<std::string>();
            bool known = std::any_of(s.labels.begin(), s.labels.end(),
                                     [&](const FrameLabel& l) { return l.name == a.label; });
            if (!known) r.fail(vp, "no label \"" + a.label + "\" in this symbol");
        } else {
            a.frame = r.frame(v, vp, 1, s.frames);
        }
    } else if (verb == "hide" || verb == "show") {
        a.kind = verb == "hide" ? ScriptAction::Kind::Hide : ScriptAction::Kind::Show;
        a.target = r.string(v, vp);
        // An empty target would act on the symbol itself, so that meaning is left to the two
        // string forms.
        if (a.target.empty()) r.fail(vp, "empty child path (use hideSelf / showSelf)");
    } else if (verb == "call") {
        a.kind = ScriptAction::Kind::Call;
        a.method = r.string(v, vp);
        if (a.method.empty()) r.fail(vp, "empty method name");
        if (j.contains("arg")) a.arg = r.string(j["arg"], join(path, "arg"));
    } else {
        // The sound cue travels in arg, the field a call uses for its argument.
        a.kind = ScriptAction::Kind::Sound;
        a.arg = r.string(v, vp);
        if (a.arg.empty()) r.fail(vp, "empty sound name");
    }
    return a;
}

Point readPoint(const Reader& r, const json& v, const std::string& path) {
    r.array(v, path);
    if (v.size() != 2) r.fail(path, "expected [x, y]");
    return {r.number(v[0], item(path, 0)), r.number(v[1], item(path, 1))};
}

// Reads one animated piece. Unlike a child it must have a name and a picture; its placing fields
// are optional and keep the defaults of MotionPiece.
MotionPiece readPiece(const Reader& r, const json& j, const std::string& path, int frames) {
    r.object(j, path);
    r.onlyKeys(j, {"name", "picture", "at", "pivot", "start", "from", "length", "tracks"}, {},
               path);
    MotionPiece p;
    p.name = r.string(r.required(j, "name", path), join(path, "name"));
    if (p.name.empty()) r.fail(join(path, "name"), "a piece needs an instance name");
    p.pictureName = r.string(r.required(j, "picture", path), join(path, "picture"));
    if (j.contains("at")) p.at = readPoint(r, j["at"], join(path, "at"));
    if (j.contains("pivot")) p.pivot = readPoint(r, j["pivot"], join(path, "pivot"));
    if (j.contains("start")) p.start = readPoint(r, j["start"], join(path, "start"));
    if (j.contains("from")) p.first = r.frame(j["from"], join(path, "from"), 1, frames);
    p.length = r.integer(r.required(j, "length", path), join(path, "length"));
    // last() is asked only after "from" and "length" are stored and the length is known to be at
    // least 1, so the order of these reads matters.
    if (p.length < 1 || p.last() > frames)
        r.fail(join(path, "length"),
               "the track must end on frame " + std::to_string(frames) + " or before");
    if (!j.contains("tracks")) return p;
    const json& tracks = j["tracks"];
    std::string tp = join(path, "tracks");
    r.object(tracks, tp);
    // The allowed tracks are the names of all the channels, so a channel counted in
    // kMotionChannels is accepted and read without a change here.
    std::set<std::string_view> names;
    for (int c = 0; c < kMotionChannels; ++c) names.insert(motionChannelName(MotionChannel(c)));
    r.onlyKeys(tracks, names, {}, tp);
    for (int c = 0; c < kMotionChannels; ++c) {
        auto ch = MotionChannel(c);
        auto it = tracks.find(std::string(motionChannelName(ch)));
        if (it == tracks.end()) continue;
        std::string lp = join(tp, motionChannelName(ch));
        r.array(*it, lp);
        // A shorter or empty list passes: with a length of 10, a track of 4 values is accepted and
        // one of 11 is not.
        if (static_cast<int>(it->size()) > p.length)
            r.fail(lp, "more values than the track's " + std::to_string(p.length) + " frames");
        for (size_t k = 0; k < it->size(); ++k) {
            double v = r.number((*it)[k], item(lp, k));
            // The pieces are drawn without skew, so the data must not ask for one.
            if ((ch == MotionChannel::SkewX || ch == MotionChannel::SkewY) && v != 0)
                r.fail(item(lp, k), "pieces are never skewed: expected 0");
            p.values[c].push_back(v);
        }
    }
    return p;
}

// Reads one symbol in dependency order, whatever the order in the file: frames first, since the
// later parts are checked against the count, then labels and children, which the scripts refer to,
// with motion after the children because the two share their names.
SymbolDef readSymbol(Reader& r, const json& j, const std::string& path) {
    // Otherwise an error met before this symbol's name is known would carry the name of the symbol
    // before it.
    r.symbol.clear();
    r.object(j, path);
    SymbolDef s;
    s.name = r.string(r.required(j, "name", path), join(path, "name"));
    if (s.name.empty()) r.fail(join(path, "name"), "empty symbol name");
    r.symbol = s.name;
    // From here on errors carry the symbol's name, so paths start inside the symbol:
    // "children[0].x" and not "symbols[2].children[0].x".
    r.onlyKeys(j, {"name", "frames", "labels", "children", "scripts", "motion"}, {}, "");
    if (j.contains("frames")) {
        s.frames = r.integer(j["frames"], "frames");
        if (s.frames < 1) r.fail("frames", "a symbol has at least 1 frame");
    }
    if (j.contains("labels")) {
        r.array(j["labels"], "labels");
        // Only names must differ; two labels may stand on the same frame.
        std::set<std::string> seen;
        for (size_t i = 0; i < j["labels"].size(); ++i) {
            const json& l = j["labels"][i];
            std::string p = item("labels", i);
            r.object(l, p);
            r.onlyKeys(l, {"name", "frame"}, {}, p);
            FrameLabel fl;
            fl.name = r.string(r.required(l, "name", p), join(p, "name"));
            if (fl.name.empty()) r.fail(join(p, "name"), "empty label");
            if (!seen.insert(fl.name).second) r.fail(join(p, "name"), "label used twice");
            fl.frame = r.frame(r.required(l, "frame", p), join(p, "frame"), 1, s.frames);
            s.labels.push_back(fl);
        }
    }
    if (j.contains("children")) {
        r.array(j["children"], "children");
        std::set<std::string> names;
        for (size_t i = 0; i < j["children"].size(); ++i) {
            ChildDef c = readChild(r, j["children"][i], item("children", i), s.frames);
            // Children without a name are left out of the set, so there can be several of them.
            if (!c.name.empty() && !names.insert(c.name).second)
                r.fail(join(c.field, "name"), "instance name \"" + c.name + "\" used twice");
            s.children.push_back(std::move(c));
        }
        // A second pass, because a child may be masked by a sibling that comes later in the list.
        // Each key is looked at, since a keyframe can bring in a mask of its own. An empty mask
        // asks for nothing, and a child cannot mask itself.
        for (const ChildDef& c : s.children)
            for (size_t k = 0; k < c.keys.size(); ++k) {
                const std::string& m = c.keys[k].state.mask;
                if (m.empty()) continue;
                if (m == c.name || !names.count(m))
                    r.fail(join(c.field, "mask"), "no sibling \"" + m + "\" to mask with");
            }
    }
    if (j.contains("motion")) {
        r.array(j["motion"], "motion");
        // "motion": [] still makes a list, an empty one; without the field, motion stays as
        // SymbolDef set it.
        s.motion = std::make_shared<std::vector<MotionPiece>>();
        for (size_t i = 0; i < j["motion"].size(); ++i) {
            MotionPiece p = readPiece(r, j["motion"][i], item("motion", i), s.frames);
            // Pieces and children share one set of instance names. Unnamed children cannot
            // collide, since a piece's name is never empty.
            bool taken = std::any_of(s.children.begin(), s.children.end(),
                                     [&](const ChildDef& c) { return c.name == p.name; }) ||
                         std::any_of(s.motion->begin(), s.motion->end(),
                                     [&](const MotionPiece& o) { return o.name == p.name; });
            if (taken)
                r.fail(join(item("motion", i), "name"),
                       "instance name \"" + p.name + "\" used twice");
            s.motion->push_back(std::move(p));
        }
    }
    if (j.contains("scripts")) {
        const json& sc = j["scripts"];
        r.object(sc, "scripts");
        for (const auto& [key, list] : sc.items()) {
            std::string p = join("scripts", key);
            // JSON keys are strings, so the frame number is taken from text. At most nine digits
            // pass, which keeps std::stoi within int; anything else, such as "-1" or "1.5",
            // becomes 0 and fails the range test below.
            bool digits =
                !key.empty() && key.size() < 10 &&
                std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
            int f = digits ? std::stoi(key) : 0;
            if (f < 1 || f > s.frames)
                r.fail(p, "expected a frame number 1.." + std::to_string(s.frames));
            r.array(list, p);
            for (size_t i = 0; i < list.size(); ++i) {
                ScriptAction a = readAction(r, list[i], item(p, i), s);
                if (!a.target.empty()) {
                    // Only the first step of a dotted path can be looked up among these children:
                    // "panel.button" is checked as "panel". Without a dot, find gives npos and
                    // substr returns the whole target.
                    std::string head = a.target.substr(0, a.target.find('.'));
                    bool known = std::any_of(s.children.begin(), s.children.end(),
                                             [&](const ChildDef& c) { return c.name == head; });
                    if (!known) r.fail(a.field, "no child \"" + head + "\" in this symbol");
                }
                // The list for a frame is made by its first action, so "5": [] leaves no entry.
                // Actions stay in the order written.
                s.scripts[f].push_back(std::move(a));
            }
        }
    }
    return s;
}

}  // namespace

namespace {

// A number no double holds stops the JSON library before any symbol is read. Its place in the
// text gives the field; the text read again with that number as 0 gives the symbol's name.
[[noreturn]] void numberOverflow(std::string_view text, const std::string& file) {
    auto bad = findJsonNumberOverflow(text);
    if (!bad) throw LayoutError(file, "", "", "malformed JSON: a number out of range");
    std::string message = "number " + bad->token + " is too big";
    std::string symbol, field = bad->path;
    const std::string head = "symbols[";
    // True only when the path begins with head. For "symbols[2].children[0].x" the bracket closes
    // at 9, the index is 2 and the field becomes "children[0].x"; for "symbols[2]" alone nothing
    // is left and the field is empty.
    if (field.rfind(head, 0) == 0) {
        size_t close = field.find(']');
        size_t index = std::stoul(field.substr(head.size(), close - head.size()));
        field = close + 2 <= field.size() ? field.substr(close + 2) : "";
        std::string patched(text);
        patched.replace(bad->offset, bad->token.size(), "0");
        // Parses without exceptions: if the rest of the text fails too, for example at a second
        // number of this size, root is no object and the error goes out without a symbol name.
        json root = json::parse(patched, nullptr, false);
        if (root.is_object() && root.contains("symbols") && root["symbols"].is_array() &&
            index < root["symbols"].size() && root["symbols"][index].is_object()) {
            // A missing name comes back as null and, like one that is not a string, leaves symbol
            // empty.
            const json& name = root["symbols"][index].value("name", json());
            if (name.is_string()) symbol = name.get<std::string>();
        }
    }
    throw LayoutError(file, symbol, field, message);
}

}  // namespace

// Returns the symbols in file order. Whether a symbol named by a child exists is not checked here.
std::vector<SymbolDef> parseLayout(std::string_view text, const std::string& file) {
    Reader r(file);
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        throw LayoutError(file, "", "", std::string("malformed JSON: ") + e.what());
    } catch (const json::out_of_range&) {
        // The library reports such a number with a different exception class than bad syntax,
        // hence the second handler. The call never returns, so below this point root is always
        // filled.
        numberOverflow(text, file);
    }
    r.object(root, "");
    r.onlyKeys(root, {"symbols"}, {}, "");
    const json& list = r.required(root, "symbols", "");
    r.array(list, "symbols");
    std::vector<SymbolDef> out;
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        SymbolDef s = readSymbol(r, list[i], item("symbols", i));
        // Names need to be unique only within this file, as the set starts empty on each call.
        if (!names.insert(s.name).second) r.fail("name", "symbol defined twice in this file");
        s.file = file;
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace engine
