#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

    /// How far templates may extend or hold each other, and assets extend each other, counting the first.
    static constexpr int LONGEST_CHAIN = 64;
    /// How deep the objects of a template or scene may nest, with all that it holds: the root is at 1.
    static constexpr int DEEPEST_OBJECT = 128;
    /// What a template or scene may make, with all that it holds: its objects with their components, and the
    /// values written in them. The content as a whole may make `CONTENT_SHARE` times as much.
    static constexpr std::size_t MOST_OBJECTS = 100'000;
    static constexpr std::size_t MOST_VALUES = 500'000;
    static constexpr std::size_t CONTENT_SHARE = 5;

    /// What a document makes of its files once all that it extends and holds is merged in.
    struct Made {
        /// Scene objects and components.
        std::size_t objects = 0;
        /// Every number, text, list and object in it.
        std::size_t values = 0;

        Made& operator+=(const Made& other);
        Made& operator-=(const Made& other);
    };

    /// A template, or a scene as one object whose children are its roots, without any "template" left in it.
    /// Component keys are full names, and references are relative.
    struct Tree {
        JsonValue root;
        /// The templates that it names itself, each once, in the order in which it first names them.
        std::vector<std::string> uses;
        Made made;
        /// How deep its objects nest, and how long the chain of templates is that it and what it holds make.
        int depth = 1;
        int chain = 1;
        /// What it names that makes the most, which is what a message follows down the chain.
        std::string heaviest;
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
    /// Adds to all that the content has made, or throws `FormatError` if that would pass `CONTENT_SHARE` times a
    /// document's budget.
    void CountInAll(const Made& made);
    static std::size_t CountValues(const JsonValue& value);
    /// 1234567 as "1,234,567".
    static std::string Grouped(std::size_t number);
    /// "a > b > c", and of a long chain its ends, which say where it starts and what made it long.
    static std::string Joined(std::vector<std::string> chain);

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
    /// Throws `FormatError` when a copy of `used` in the tree would take it past a budget or a limit.
    void Admit(Tree& tree, const std::string& path, const Tree& used) const;
    /// "a > b > c": what is being expanded, then `path`, and with `heaviest` what it holds down to its heaviest part.
    std::string Chain(const std::string& path, bool heaviest) const;

    class Expanding;

    std::map<std::string, File, std::less<>> _files;
    /// Every file in the folders is among `_files`.
    bool _listed = false;
    std::map<std::string, Tree, std::less<>> _trees;
    /// The templates being expanded, outermost first, and the same as a set for the test for a circle.
    std::vector<std::string> _expanding;
    std::unordered_set<std::string> _onPath;
    /// How deep the object is that is being expanded, counted from the root of the outermost template.
    int _nesting = 0;
    Made _madeInAll;
};

}  // namespace engine
