#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/content/content_files.h"

namespace engine {

/// Makes and owns what `Content` hands out. Only the engine itself uses it.
///
/// An object is known by its path before its fields are read, so files may refer to each other in circles. All that
/// one call loads stands or falls together.
class ContentLoader {
public:
    /// How deep files, and assets written inside others, may be built inside each other: a template that names an
    /// asset that names another template, and so on.
    static constexpr int DEEPEST_BUILD = 100;

    static ContentLoader& Current();

    /// One object whose children are the scene's roots.
    const SceneObject& LoadScene(std::string_view path);
    void ReleaseEverything();

private:
    friend class Content;
    class Reader;
    struct Part;

    /// Null when there is nothing at that path.
    Object* Load(std::string_view path);
    template <class Work>
    void AsOneBatch(Work work);
    void FinishBatch();

    class Building;
    /// Counts what an asset makes against the budgets of the file being built and of the whole content; throws
    /// `FormatError` past them.
    void Count(const ContentFiles::Made& made);

    DataAsset& BuildAsset(const JsonValue& json, const TypeInfo* expected, const std::string& path,
                          const std::string& origin);
    void BuildTree(const std::string& path, const std::string& origin);
    std::unique_ptr<SceneObject> BuildObject(const JsonValue& json, const std::string& name, const std::string& where,
                                             std::vector<Part>& parts);
    void Fill(const Part& part, std::span<const Part> tree);
    Object* FindLink(const FieldInfo& field, Object& object);

    DataAsset* Injected(const TypeInfo& type);
    std::vector<std::string> AssetPaths(const TypeInfo& type);
    DataAsset& Own(const TypeInfo& type, std::string name);

    ContentFiles _files;
    std::map<std::string, Ref<Object>, std::less<>> _byPath;
    /// Oldest first.
    std::map<ObjectHandle, std::unique_ptr<Object>> _owned;

    /// The path and the type's name of every asset, once something has asked by type.
    std::optional<std::vector<std::pair<std::string, std::string>>> _assetTypes;
    std::unordered_map<const TypeInfo*, std::string> _injectedPaths;

    struct Filled {
        Ref<Object> object;
        std::string origin;
    };
    int _depth = 0;
    struct Built {
        /// Its path, or for an asset written in place what it extends.
        std::string name;
        /// A file of its own, whose count holds the assets written inside it.
        bool file;
        ContentFiles::Made made;
    };
    /// What is being built, outermost first.
    std::vector<Built> _building;
    /// What is referred to comes before what refers to it.
    std::vector<Filled> _filled;
};

}  // namespace engine
