#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/scene/transform.h"

namespace engine {

/// The content library: data assets, templates and scenes from JSON files, each loaded once. A path is relative to
/// the content folder and has no ".json". A fault in a file throws `ContentError`. docs/content.md has the format.
class Content {
public:
    /// A data asset; or the original of a template, as its `SceneObject` or as one of its root's components.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(&Load(path, TypeOf<T>()));
    }
    static Object& Load(std::string_view path, const TypeInfo& type);

    /// Unset when there is nothing at that path, or it is no `T`.
    template <class T>
    static Ref<T> TryLoad(std::string_view path) {
        return dynamic_cast<T*>(TryLoad(path, TypeOf<T>()));
    }
    static Object* TryLoad(std::string_view path, const TypeInfo& type);

    /// Every asset of that type in the content, in order of path.
    template <class T>
    static std::vector<Ref<T>> LoadAll() {
        return AllAs<T>(LoadAll(TypeOf<T>()));
    }
    static std::vector<Ref<DataAsset>> LoadAll(const TypeInfo& type);

    /// The assets of that type that are in memory, oldest first.
    template <class T>
    static std::vector<Ref<T>> FindLoaded() {
        return AllAs<T>(FindLoaded(TypeOf<T>()));
    }
    static std::vector<Ref<DataAsset>> FindLoaded(const TypeInfo& type);

    /// The asset that a field marked for injection would get.
    template <class T>
    static Ref<T> Injected() {
        return dynamic_cast<T*>(Injected(TypeOf<T>()));
    }
    static DataAsset* Injected(const TypeInfo& type);

    /// A new asset with its defaults. The library owns it until `Release`.
    template <class T>
    static Ref<T> Create(std::string name = {}) {
        return static_cast<T&>(Create(TypeOf<T>(), std::move(name)));
    }
    static DataAsset& Create(const TypeInfo& type, std::string name);
    /// Frees an asset at once. One from a file is loaded afresh when next asked for.
    static void Release(const Ref<DataAsset>& asset);

    /// Puts a file into the library from memory. It hides a file of the same path on disk, if that is not loaded yet.
    static void Define(std::string path, std::string_view json);

    /// A file of another kind, by its path with the extension. No path leads out of the content folders.
    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    /// Throws `ContentError` when it is not there.
    static std::string ReadFile(std::string_view path);

    enum class Kind { ASSET, TEMPLATE, SCENE };
    struct Entry {
        std::string path;
        Kind kind;
    };
    /// Everything that can be loaded, in order of path.
    static std::vector<Entry> List();

    /// The "content" folder beside the running program.
    static std::filesystem::path DefaultFolder();

private:
    template <class T>
    static std::vector<Ref<T>> AllAs(const std::vector<Ref<DataAsset>>& assets) {
        std::vector<Ref<T>> typed;
        for (const Ref<DataAsset>& asset : assets) typed.push_back(asset.As<T>());
        return typed;
    }
};

}  // namespace engine
