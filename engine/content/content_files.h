#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/content.h"

namespace engine {

/// The content as JSON, before any object is made of it: finds and parses the files, and works out what a document
/// amounts to once all that it extends and contains is merged in.
class ContentFiles {
public:
    struct Document {
        Content::Kind kind;
        const JsonValue* json;
        /// Where it stands, for messages: "data/channels.json: death".
        std::string origin;
        /// Lower hides higher: 0 for one defined in memory, then the folders in order.
        int rank;
    };

    /// A template, or a scene as one object whose children are its roots, without any "template" left in it.
    /// Component keys are full names, and references are relative.
    struct Tree {
        JsonValue root;
        /// The templates that it names itself.
        std::vector<std::string> uses;
    };

    void Define(std::string path, std::string_view json);
    /// Throws `FormatError` for a path spelt in another way than its plain one ("a/./b", "a//b", "/a", "a/../b").
    std::optional<Document> Find(std::string_view path);
    /// The same for a path that `List` gave; throws `ContentError` if there is nothing there after all.
    Document Get(std::string_view path);
    std::vector<Content::Entry> List();

    /// The asset's type and fields, with those of what it extends.
    JsonValue ExpandAsset(const JsonValue& asset);
    /// The name of the asset's type; empty if it cannot be told.
    std::string TypeNameOf(const JsonValue& asset, int depth = 0);
    const Tree& ExpandTree(const std::string& path);

private:
    static void RequirePlainPath(std::string_view path);
    /// Opens each JSON file under the folder; logs what cannot be read, naming it, and goes on.
    void ListFolder(const std::filesystem::path& folder, const std::filesystem::path& root);

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    struct File {
        JsonValue json;
        int rank;
        /// Where each of a collection's assets stands among its members, so that finding one does not walk them all.
        std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> assets;
    };

    /// Throws `ContentError` for what is not valid JSON, or is not a file of content.
    static File Read(std::string_view path, std::string_view text, int rank);
    const File* Open(std::string_view path);
    void Apply(JsonValue& object, const JsonValue& overrides, Tree& tree, const std::string& where);

    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, Tree, std::less<>> _trees;
    std::vector<std::string> _expanding;
};

}  // namespace engine
