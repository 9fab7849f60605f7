#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Motion.h"
#include "engine/display/Picture.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

namespace engine {

// One action of a frame script, as the layout file gives it.
struct ScriptAction {
    enum class Kind { Stop, Play, GotoAndPlay, GotoAndStop, Hide, Show, Call, Sound };
    Kind kind = Kind::Stop;
    int frame = 0;       // goto by number (0: by label)
    std::string label;   // goto by label
    std::string target;  // hide/show: dotted child path, "" = the clip itself
    std::string method;  // call
    std::string arg;     // call argument; sound class name
    std::string field;   // where it stands in the file, for messages
};

// A child placed in a symbol's layout.
struct ChildDef {
    enum class Kind { Shape, Text, Picture, Symbol };
    Kind kind = Kind::Shape;
    std::string name;
    std::string field;  // "children[3]", for messages
    int first = 1, last = 1;
    // Full keyframes, the first at `first` (the child's own fields); never empty.
    std::vector<Keyframe> keys;
    bool touchable = true;

    std::vector<Shape::Item> items;  // shape

    std::string text;  // text field
    TextFormat format;
    double width = 100, height = 30;
    bool wordWrap = false, multiline = true;

    std::string picture;  // picture linkage name
    PicturePtr resolved;

    std::string symbol;  // instance of another symbol
};

// A text field as the layout writes it.
inline void applyTextDef(TextField& t, const ChildDef& cd) {
    t.text = cd.text;
    t.format = cd.format;
    t.boxWidth = cd.width;
    t.boxHeight = cd.height;
    t.wordWrap = cd.wordWrap;
    t.multiline = cd.multiline;
}

// A library symbol read from a layout file.
struct SymbolDef {
    std::string name;
    std::string file;
    int frames = 1;
    std::vector<FrameLabel> labels;
    std::vector<ChildDef> children;
    std::map<int, std::vector<ScriptAction>> scripts;
    // Pieces on 3D tracks, shared by every clip made from the symbol; null when it has none.
    std::shared_ptr<std::vector<MotionPiece>> motion;
};

}  // namespace engine
