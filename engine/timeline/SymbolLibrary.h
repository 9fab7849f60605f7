#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/display/Clip.h"
#include "engine/display/Picture.h"
#include "engine/timeline/FrameScripts.h"
#include "engine/timeline/LayoutError.h"
#include "engine/timeline/SymbolData.h"

namespace engine {

// The library of symbols read from layout files, and the classes bound to them.
// Every symbol is made as a Clip (a one-frame symbol is a clip that does not play); a symbol
// with a bound class is made as that class, its children built and added before the class's
// constructor body runs. Format and rules: docs/layouts.md.
class SymbolLibrary {
  public:
    using PictureResolver = std::function<PicturePtr(const std::string& linkageName)>;
    using SoundHook = std::function<void(const std::string& soundClass)>;
    using Factory = std::function<ClipPtr(const ClipContent& content)>;

    SymbolLibrary();

    // Finds pictures by linkage name while files load; null means there is no such picture.
    void setPictureResolver(PictureResolver resolver) { resolver_ = std::move(resolver); }
    // Receives the sound cues of frame scripts, also of clips made before it was set.
    void setSoundHook(SoundHook hook);

    // Each load is all or nothing: on a LayoutError the library is as it was.
    // References to other symbols must be to symbols already loaded or in the same load.
    void loadFile(const std::string& path);
    void loadString(std::string_view json, const std::string& fileName);
    // Every *.json file of the folder, as one load.
    void loadDirectory(const std::string& dir);

    bool has(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }
    const SymbolDef* symbol(std::string_view name) const;
    std::vector<std::string> names() const;

    // Makes a symbol; throws LayoutError when there is no such symbol.
    ClipPtr create(std::string_view name) const;
    // Makes a symbol, or returns null when there is none.
    ClipPtr tryCreate(std::string_view name) const;
    // As create, cast to the bound class; null when the symbol is missing or of another class.
    template <class T>
    std::shared_ptr<T> createAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(tryCreate(name));
    }

    // Makes a symbol as class T, built with (content, args...) whatever class is bound to the
    // name: for objects that code makes with arguments (a scene given its owner). Null when
    // there is no such symbol.
    template <class T, class... Args>
    std::shared_ptr<T> createWith(std::string_view name, Args&&... args) const {
        static_assert(std::is_base_of_v<Clip, T>, "a symbol class derives from engine::Clip");
        auto it = symbols_.find(name);
        if (it == symbols_.end()) return nullptr;
        Factory f = [&](const ClipContent& c) -> ClipPtr {
            return std::make_shared<T>(c, std::forward<Args>(args)...);
        };
        return std::static_pointer_cast<T>(make(it->second, nullptr, &f));
    }

    // Binds a class to a symbol name. T derives from Clip and has a constructor
    // T(const ClipContent&) that passes the content on to Clip.
    template <class T>
    void bind(std::string symbolName) {
        static_assert(std::is_base_of_v<Clip, T>, "a symbol class derives from engine::Clip");
        static_assert(std::is_constructible_v<T, const ClipContent&>,
                      "a symbol class has a constructor T(const engine::ClipContent&)");
        bindFactory(std::move(symbolName),
                    [](const ClipContent& c) -> ClipPtr { return std::make_shared<T>(c); });
    }
    void bindFactory(std::string symbolName, Factory factory);
    bool isBound(std::string_view symbolName) const {
        return factories_.find(symbolName) != factories_.end();
    }

  private:
    class Build;
    struct Entry {
        SymbolDef def;
        std::map<int, std::vector<FrameScript>> scripts;
    };

    void commit(std::vector<SymbolDef> defs);
    ClipPtr make(const Entry& e, const ChildDef* placement, const Factory* use = nullptr) const;

    PictureResolver resolver_;
    std::shared_ptr<ScriptHooks> hooks_;
    std::map<std::string, Entry, std::less<>> symbols_;
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
