/*
 * Parses content files and merges what each document extends or copies into plain JSON. `Open`
 * fills `_files` from disk and `Define` from memory, and `Find` turns a path into a pointer into
 * them. `ExpandAsset` follows "extends" in a loop, while `ExpandTree` and `Apply` call each other:
 * `Apply` copies in a template's tree, which `ExpandTree` makes once and keeps in `_trees`. During
 * that recursion `_expanding`, `_onPath` and `_nesting` say where it stands, and guard objects
 * restore them when an exception unwinds. `_madeInAll` must change whenever a tree enters or
 * leaves `_trees`.
 */
#include "engine/content/content_files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/engine.h"
#include "engine/system/log.h"
#include "engine/types/type_registry.h"

namespace engine {

namespace fs = std::filesystem;
using Kind = Content::Kind;

namespace {

// The key of a remark. It is passed over among a collection's assets, an object's own members, and
// its components and children.
constexpr std::string_view COMMENT = "//";

struct Located {
    fs::path file;
    // Counted from 1 for the first content folder, because 0 belongs to files that `Define` puts
    // in.
    int rank;
};

// The first folder that has the file wins, which is what lets an earlier content folder hide a
// later one.
std::optional<Located> Locate(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    // Normalising leaves ".." steps only at the front of a relative path, so looking at the first
    // step is enough: "a/../../b" becomes "../b" and is refused. The test for empty must come
    // first, since an empty path has no first step to read.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    int rank = 0;
    for (const fs::path& folder : Engine::Current().Options().contentDirs) {
        ++rank;
        // With an error code the test does not throw; a folder that cannot be looked into counts
        // as one without the file.
        std::error_code error;
        if (fs::is_regular_file(folder / relative, error)) return Located{folder / relative, rank};
    }
    return std::nullopt;
}

// The kind of a file follows from its top members, and these two win: a file with both "type" and
// "assets" is one asset, not a collection.
bool IsAsset(const JsonValue& file) { return file.Find("type") || file.Find("extends"); }
bool IsCollection(const JsonValue& file) { return !IsAsset(file) && file.Find("assets"); }
// Not meant for a collection, which callers sort out beforehand. A file with none of the telling
// members, even an empty object, is a template.
Kind KindOf(const JsonValue& file) {
    return IsAsset(file) ? Kind::ASSET : file.Find("objects") ? Kind::SCENE : Kind::TEMPLATE;
}

// Swaps the leading "@/" for the way up to the root, in text at any depth of lists and objects.
// With `toRoot` "../", "@/door/handle" becomes "@../door/handle"; with an empty `toRoot` it
// becomes "@door/handle".
void RebaseReferences(JsonValue& value, const std::string& toRoot) {
    if (value.IsText() && value.AsText().starts_with("@/")) {
        value = "@" + toRoot + value.AsText().substr(2);
    } else if (value.IsArray()) {
        for (JsonValue& item : value.AsArray()) RebaseReferences(item, toRoot);
    } else if (value.IsObject()) {
        for (auto& member : value.AsMembers()) RebaseReferences(member.second, toRoot);
    }
}

/// Makes references from the root relative, so that they still hold when the file is nested in another.
void RebaseTree(JsonValue& object, const std::string& toRoot) {
    // Each level of children adds one "../", so in a grandchild of the root "@/a" becomes
    // "@../../a".
    if (JsonValue* components = object.Find("components")) RebaseReferences(*components, toRoot);
    JsonValue* children = object.Find("children");
    if (!children || !children->IsObject()) return;
    for (auto& child : children->AsMembers()) RebaseTree(child.second, toRoot + "../");
}

// Adds an empty object if the key is missing. A value of another kind is returned as it is, and is
// refused when its members are asked for.
JsonValue& ObjectAt(JsonValue& parent, std::string_view key) {
    JsonValue* found = parent.Find(key);
    return found ? *found : parent.Set(key, JsonValue::Members());
}

/// The members of an object by name, for a file that names thousands of them: a search of its members for each
/// would take time that grows with the square of their number, and so would closing the gap that each one removed
/// leaves.
class MemberIndex {
public:
    // Places are kept as numbers, not pointers, because `At` can make the list grow and move. If a
    // name stood twice, the first would be the one found.
    explicit MemberIndex(JsonValue& object) : _members(object.AsMembers()), _gone(_members.size()) {
        for (std::size_t place = 0; place < _members.size(); ++place) _places.try_emplace(_members[place].first, place);
    }
    /// What was removed goes now, all at once.
    ~MemberIndex() {
        // Moves the kept members forward in one pass, in their order. Of a, b, c, d with b gone, c
        // moves to place 1 and d to 2, and the tail is cut from 3. The test against `place` avoids
        // moving a member onto itself.
        std::size_t kept = 0;
        for (std::size_t place = 0; place < _members.size(); ++place) {
            if (!_gone[place] && kept++ != place) _members[kept - 1] = std::move(_members[place]);
        }
        _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(kept), _members.end());
    }
    // A copy would close the same gaps a second time.
    MemberIndex(const MemberIndex&) = delete;
    MemberIndex& operator=(const MemberIndex&) = delete;

    // The pointer holds until `At` adds a member, which may move them all.
    JsonValue* Find(const std::string& key) {
        const auto found = _places.find(key);
        return found == _places.end() ? nullptr : &_members[found->second].second;
    }

    /// The member, added at the end if it is not there: empty, or else `value`.
    JsonValue& At(const std::string& key, JsonValue value = JsonValue::Members()) {
        // The next place is the size of the list with removed members still in it, as they keep
        // their places until the end. A name that was removed and is added again therefore gets a
        // new place at the end.
        const auto [found, added] = _places.try_emplace(key, _members.size());
        if (added) {
            _members.emplace_back(key, std::move(value));
            _gone.push_back(false);
        }
        return _members[found->second].second;
    }

    // Replaces the value where it stands, so the order of members is kept. `At` alone would not
    // do, since it leaves an existing value untouched.
    void Set(const std::string& key, JsonValue value) {
        if (JsonValue* old = Find(key)) {
            *old = std::move(value);
        } else {
            At(key, std::move(value));
        }
    }

    /// False when there is no such member.
    bool Remove(const std::string& key) {
        // Only marks the member and forgets its name, so the places of the others stay right.
        const auto found = _places.find(key);
        if (found == _places.end()) return false;
        _gone[found->second] = true;
        _places.erase(found);
        return true;
    }

private:
    // The list of the object itself, not a copy: the object must outlive the index, and nothing
    // else may add or remove its members meanwhile.
    JsonValue::Members& _members;
    std::vector<bool> _gone;
    std::unordered_map<std::string, std::size_t> _places;
};

/// A null stays at the top, where it says "leave this field empty". Further down it removes an entry.
void MergeFields(JsonValue& fields, const JsonValue& overrides, bool top = true) {
    if (fields.IsNull()) fields = JsonValue::Members();
    MemberIndex index(fields);
    for (const auto& [key, value] : overrides.AsMembers()) {
        JsonValue* old = index.Find(key);
        // Two objects merge member by member; anything else, lists included, is replaced whole,
        // and so is an object by one with its own "type" or "extends". Example: {"a": {"x": 1,
        // "y": 2}} under {"a": {"y": null, "z": 3}} gives {"a": {"x": 1, "z": 3}}.
        if (old && old->IsObject() && value.IsObject() && !IsAsset(value)) {
            MergeFields(*old, value, false);
        } else if (value.IsNull() && !top) {
            index.Remove(key);
        } else {
            index.Set(key, value);
        }
    }
}

/// Holds a number for as long as it lives, and then gives it back what it had.
class Holding {
public:
    // The exchange sets the new value and hands back the old one in a single step. The destructor
    // restores it on an exception too, which keeps the depth right after a failed expansion.
    Holding(int& number, int value) : _number(number), _before(std::exchange(number, value)) {}
    ~Holding() { _number = _before; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    int& _number;
    int _before;
};

/// The objects and components of an expanded object and all below it, and how deep they nest.
void CountObjects(const JsonValue& object, int depth, ContentFiles::Made& made, int& deepest) {
    // Adds to `made` and only ever raises `deepest`, so the caller sets the start. An object with
    // two components and a child with one component add 3 + 2 = 5.
    deepest = std::max(deepest, depth);
    made.objects += 1 + (object["components"].IsObject() ? object["components"].AsMembers().size() : 0);
    if (!object["children"].IsObject()) return;
    for (const auto& child : object["children"].AsMembers()) CountObjects(child.second, depth + 1, made, deepest);
}

/// A path that is spelt in one way only, so that one file is one asset.
bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos) return false;
    // Runs on while `start` equals the size, so that a slash at the end is seen as an empty step:
    // for "a/" the second round starts at 2 and finds nothing there.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ContentFiles::Made& ContentFiles::Made::operator+=(const Made& other) {
    objects += other.objects;
    values += other.values;
    return *this;
}

// The counts are unsigned, so only what was added before may be taken away.
ContentFiles::Made& ContentFiles::Made::operator-=(const Made& other) {
    objects -= other.objects;
    values -= other.values;
    return *this;
}

/// Holds a path on the chain of those being expanded, which is how a file that contains itself is caught, and a
/// chain too long to follow.
class ContentFiles::Expanding {
public:
    // Both tests come before any change, because the destructor does not run for an object whose
    // constructor throws.
    Expanding(ContentFiles& files, const std::string& path) : _files(files) {
        if (files._onPath.contains(path)) throw FormatError(fmt::format("\"{}\" contains itself", path));
        if (std::ssize(files._expanding) == LONGEST_CHAIN) {
            throw FormatError(fmt::format("more than {} templates would extend or hold each other: {}", LONGEST_CHAIN,
                                          files.Chain(path, false)));
        }
        files._expanding.push_back(path);
        files._onPath.insert(path);
    }
    ~Expanding() {
        // The set goes first, as the path is read from the end of the list that the next line
        // shortens. Guards end in reverse order, so the last entry is this guard's own.
        _files._onPath.erase(_files._expanding.back());
        _files._expanding.pop_back();
    }
    Expanding(const Expanding&) = delete;
    Expanding& operator=(const Expanding&) = delete;

private:
    ContentFiles& _files;
};

std::string ContentFiles::Chain(const std::string& path, bool heaviest) const {
    std::vector<std::string> chain = _expanding;
    chain.push_back(path);
    // Follows the heaviest link from tree to tree, and stops at one that is not expanded yet or
    // that names no template.
    for (auto tree = _trees.find(path); heaviest && tree != _trees.end() && !tree->second.heaviest.empty();
         tree = _trees.find(tree->second.heaviest)) {
        chain.push_back(tree->second.heaviest);
    }
    return Joined(std::move(chain));
}

void ContentFiles::RequirePlainPath(std::string_view path) {
    if (!IsPlainPath(path)) {
        throw FormatError(fmt::format(
            "\"{}\" is no plain path: write it from the content folder down, with no \".\" or \"..\" step, no empty "
            "step and no \"\\\"",
            path));
    }
}

std::optional<fs::path> Content::FindFile(std::string_view path) {
    const std::optional<Located> located = Locate(path);
    return located ? std::optional(located->file) : std::nullopt;
}

std::string Content::ReadFile(std::string_view path) {
    // A missing file becomes an empty path, which cannot be opened, so one test covers both a
    // missing and an unreadable file.
    std::ifstream file(FindFile(path).value_or(fs::path()), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: the file is missing or cannot be read", path));
    std::ostringstream text;
    // For an empty file this sets a fail state on `text`, which does no harm: the result is an
    // empty string.
    text << file.rdbuf();
    return std::move(text).str();
}

// On Linux this link leads to the running program, so the folder does not depend on the working
// directory.
fs::path Content::DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

ContentFiles::File ContentFiles::Read(std::string_view path, std::string_view text, int rank) {
    File file{.json = {}, .rank = rank, .assets = {}};
    try {
        file.json = JsonValue::Parse(text);
        // Called for its check alone: a file whose top is no object fails here, with its path in
        // the message. The next line does the same for "assets".
        file.json.AsMembers();
        if (const JsonValue* assets = file.json.Find("assets")) assets->AsMembers();
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
    if (!IsCollection(file.json)) return file;
    const JsonValue::Members& assets = file.json["assets"].AsMembers();
    // The place is stored rather than a pointer, so it still holds after the `File` has been moved
    // into `_files`.
    for (std::size_t place = 0; place < assets.size(); ++place) {
        const std::string& name = assets[place].first;
        // Has to come before the test for a slash, which this key would fail.
        if (name == COMMENT) continue;
        // Its path would lead into a folder, where nothing would find it again.
        if (name.find('/') != std::string::npos) {
            throw ContentError(fmt::format("{}.json: {}: the name of an asset cannot hold a '/'", path, name));
        }
        file.assets.emplace(name, place);
    }
    return file;
}

// Parses first, so that a faulty text throws before anything has changed. Then the tree made from
// the former file is dropped and its counts are given back.
void ContentFiles::Define(std::string path, std::string_view json) {
    File file = Read(path, json, 0);
    if (const auto tree = _trees.find(path); tree != _trees.end()) {
        _madeInAll -= tree->second.made;
        _trees.erase(tree);
    }
    // Overwrites a known file in place, so a `Document` found earlier at this path must not be
    // used any more.
    _files.insert_or_assign(std::move(path), std::move(file));
}

// Looks in memory first, which is how a defined file hides one on disk. The pointer stays valid
// while more files are added, since a map does not move its entries.
const ContentFiles::File* ContentFiles::Open(std::string_view path) {
    if (const auto known = _files.find(path); known != _files.end()) return &known->second;
    // Each asset of a collection is asked for by a path that is no file, which is not worth a look on the disk once
    // every file has been listed.
    if (_listed) return nullptr;
    const std::string name = fmt::format("{}.json", path);
    const std::optional<Located> located = Locate(name);
    if (!located) return nullptr;
    // A file that fails to parse throws before it is stored, so the next request reads it again.
    return &_files.emplace(path, Read(path, Content::ReadFile(name), located->rank)).first->second;
}

// A file at the path comes before an asset in a collection. For "data/channels/death" it tries
// that file, then opens "data/channels" and looks for "death" in it. A collection itself is no
// document, and a file of another kind has an empty `assets`, so both give nothing.
std::optional<ContentFiles::Document> ContentFiles::Find(std::string_view path) {
    RequirePlainPath(path);
    if (const File* file = Open(path); file && !IsCollection(file->json)) {
        return Document{KindOf(file->json), &file->json, fmt::format("{}.json", path), file->rank};
    }
    const std::size_t slash = path.rfind('/');
    const File* file = slash == std::string_view::npos ? nullptr : Open(path.substr(0, slash));
    if (!file) return std::nullopt;
    const auto asset = file->assets.find(path.substr(slash + 1));
    if (asset == file->assets.end()) return std::nullopt;
    return Document{Kind::ASSET, &file->json["assets"].AsMembers()[asset->second].second,
                    fmt::format("{}.json: {}", path.substr(0, slash), path.substr(slash + 1)), file->rank};
}

ContentFiles::Document ContentFiles::Get(std::string_view path) {
    std::optional<Document> document = Find(path);
    if (!document) throw ContentError(fmt::format("{}: it is listed, but there is nothing at its path", path));
    return *document;
}

void ContentFiles::ListFolder(const fs::path& folder, const fs::path& root) {
    // Names a path from the content folder down, but the content folder itself in full, as its
    // relative name would say nothing.
    const auto fault = [&](const fs::path& path, std::string_view why, const std::error_code& error) {
        const std::string name = path == root ? path.string() : path.lexically_relative(root).generic_string();
        Log::Error(fmt::format("{}: {}{}", name, why, error ? ": " + error.message() : ""));
    };
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    // A folder of content that is not there holds nothing.
    if (error == std::errc::no_such_file_or_directory && folder == root) return;
    if (error) return fault(folder, "the folder cannot be read", error);
    // A failed step ends the loop, and the line after it reports the error; what was opened up to
    // then stays.
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const fs::path& path = entries->path();
        const bool isJson = path.extension() == ".json";
        std::error_code statusError;
        const fs::file_status status = entries->status(statusError);
        // A link to a folder is not followed, which keeps a link that leads back up from going round.
        std::error_code linkError;
        // A folder whose name ends in ".json" is walked like any other and then also reported
        // below.
        if (fs::is_directory(status) && !entries->is_symlink(linkError)) ListFolder(path, root);
        if (!isJson) continue;
        if (statusError) {
            fault(path, "the file cannot be read", statusError);
        } else if (!fs::is_regular_file(status)) {
            fault(path, fs::is_directory(status) ? "this is a folder, not a file" : "this is no plain file", {});
        } else {
            // Turns "data/channels.json" under the root into "data/channels". `Open` searches the
            // folders in order again, so a file hidden by an earlier folder is not loaded. A file
            // with invalid JSON throws from here and ends the listing.
            Open(path.lexically_relative(root).replace_extension().generic_string());
        }
    }
    if (error) fault(folder, "the folder cannot be read to its end", error);
}

std::vector<Content::Entry> ContentFiles::List() {
    for (const fs::path& folder : Engine::Current().Options().contentDirs) ListFolder(folder, folder);
    std::vector<Content::Entry> entries;
    for (const auto& [path, file] : _files) {
        if (!IsCollection(file.json)) {
            entries.push_back({path, KindOf(file.json)});
            continue;
        }
        for (const auto& asset : file.json["assets"].AsMembers()) {
            if (asset.first != COMMENT) entries.push_back({path + "/" + asset.first, Kind::ASSET});
        }
    }
    // The map is in order, but a collection's assets come as written: "a/z" from collection "a"
    // would stand before a file "a/m".
    std::ranges::sort(entries, {}, &Content::Entry::path);
    // Set only once every folder has been walked, so a listing that threw leaves the disk in use.
    // From here on `Open` finds a new file only if it was defined.
    _listed = true;
    return entries;
}

JsonValue ContentFiles::ExpandAsset(const JsonValue& asset) {
    // Followed in a loop, and merged from the far end back.
    std::vector<const JsonValue*> chain{&asset};
    std::vector<std::string> paths;
    // The views point at text inside the documents and not into `paths`, whose strings move when
    // it grows.
    std::unordered_set<std::string_view> seen;
    for (const JsonValue* extends = asset.Find("extends"); extends; extends = chain.back()->Find("extends")) {
        const std::string& path = extends->AsText();
        // The asset's own path is not known here, so a circle shows when a path comes round again.
        // If a extends b and b extends a, expanding a meets b, a, and then b a second time.
        if (!seen.insert(path).second) throw FormatError(fmt::format("\"{}\" contains itself", path));
        paths.push_back(path);
        if (std::ssize(paths) > LONGEST_CHAIN) {
            throw FormatError(fmt::format("extends: more than {} assets would extend each other: {}", LONGEST_CHAIN,
                                          Joined(std::move(paths))));
        }
        const std::optional<Document> base = Find(path);
        if (!base || base->kind != Kind::ASSET)
            throw FormatError(fmt::format("extends: there is no asset \"{}\"", path));
        chain.push_back(base->json);
    }
    // If c extends b and b extends a, this copies a, then lays b and c over it, so the nearest
    // value wins. The merge brings "extends" along as a plain member, hence its removal at the
    // end.
    JsonValue merged = *chain.back();
    for (auto next = std::next(chain.rbegin()); next != chain.rend(); ++next) MergeFields(merged, **next);
    merged.Remove("extends");
    return merged;
}

std::string ContentFiles::TypeNameOf(const JsonValue& asset, int depth) {
    if (asset["type"].IsText()) return asset["type"].AsText();
    // `Find` throws for a path that is not plain, so that is tested first. The depth ends a
    // circle, which gives an empty name here instead of an error.
    if (!asset["extends"].IsText() || !IsPlainPath(asset["extends"].AsText()) || depth == LONGEST_CHAIN) return {};
    const std::optional<Document> base = Find(asset["extends"].AsText());
    return base ? TypeNameOf(*base->json, depth + 1) : std::string();
}

const ContentFiles::Tree& ContentFiles::ExpandTree(const std::string& path) {
    // The reference stays valid while other trees are added, until `Define` drops this one. A tree
    // that fails is not stored.
    if (const auto known = _trees.find(path); known != _trees.end()) return known->second;
    const Expanding expanding(*this, path);
    const Document document = Get(path);
    // Its root lies where the object that it is copied into lies.
    const Holding nesting(_nesting, std::max(_nesting, 1));

    // A copy, because the renaming and rebasing below must not alter the file in `_files`.
    JsonValue written = *document.json;
    if (document.kind == Kind::SCENE) {
        for (auto& member : written.AsMembers()) {
            if (member.first == "objects") member.first = "children";
        }
    }
    // Must come before `Apply`: the trees copied in there were rebased against their own roots,
    // and only what this file writes itself counts from this root.
    RebaseTree(written, "");
    Tree tree{JsonValue::Members()};
    Apply(tree.root, written, tree, document.origin + ": ");

    std::unordered_set<std::string> named;
    // Inserting fails for a name seen before, so a, b, a becomes a, b.
    std::erase_if(tree.uses, [&](const std::string& used) { return !named.insert(used).second; });
    // Until now only what it copied was counted, which is what could grow without bound; now everything is.
    tree.made = {.objects = 0, .values = CountValues(tree.root)};
    tree.depth = 0;
    CountObjects(tree.root, 1, tree.made, tree.depth);
    const auto refuse = [&](std::string_view why) { throw ContentError(document.origin + ": " + std::string(why)); };
    if (tree.made.objects > MOST_OBJECTS) {
        refuse(fmt::format("it makes {} objects and components, more than {}", Grouped(tree.made.objects),
                           Grouped(MOST_OBJECTS)));
    }
    if (tree.made.values > MOST_VALUES) {
        refuse(fmt::format("it holds {} values, more than {}", Grouped(tree.made.values), Grouped(MOST_VALUES)));
    }
    // The limits are 500,000 objects and components and 2,500,000 values. A tree counts in full
    // with all that it copied, so a template used by two others counts in its own tree and in both
    // of theirs. The test precedes the adding, which leaves the sum untouched on refusal.
    if (_madeInAll.objects + tree.made.objects > CONTENT_SHARE * MOST_OBJECTS ||
        _madeInAll.values + tree.made.values > CONTENT_SHARE * MOST_VALUES) {
        refuse(
            fmt::format("with it the content would make more than {} objects and components, or hold more than {} "
                        "values, in all",
                        Grouped(CONTENT_SHARE * MOST_OBJECTS), Grouped(CONTENT_SHARE * MOST_VALUES)));
    }
    _madeInAll += tree.made;
    return _trees.emplace(path, std::move(tree)).first->second;
}

// The same limit as in `ExpandTree`, but without a place in the message, since no document is
// known here.
void ContentFiles::CountInAll(const Made& made) {
    if (_madeInAll.objects + made.objects > CONTENT_SHARE * MOST_OBJECTS ||
        _madeInAll.values + made.values > CONTENT_SHARE * MOST_VALUES) {
        throw FormatError(fmt::format(
            "with it the content would make more than {} objects and components, or hold more than {} values, in all",
            Grouped(CONTENT_SHARE * MOST_OBJECTS), Grouped(CONTENT_SHARE * MOST_VALUES)));
    }
    _madeInAll += made;
}

std::string ContentFiles::Grouped(std::size_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so that a comma does not shift the places still to come: 1234567 gets
    // one at 4, then at 1. The position is signed because it falls below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// A list or object counts as one besides its contents, and keys are not counted: {"a": [1, 2]}
// makes 4.
std::size_t ContentFiles::CountValues(const JsonValue& value) {
    std::size_t count = 1;
    if (value.IsArray()) {
        for (const JsonValue& item : value.AsArray()) count += CountValues(item);
    } else if (value.IsObject()) {
        for (const auto& member : value.AsMembers()) count += CountValues(member.second);
    }
    return count;
}

std::string ContentFiles::Joined(std::vector<std::string> chain) {
    constexpr std::size_t END = 4;
    // Up to 12 steps are shown in full. Of 20, the first 4 and last 4 stay, with "(12 more)"
    // between them.
    if (chain.size() > 3 * END) {
        const std::size_t left = chain.size() - 2 * END;
        chain.erase(chain.begin() + END, chain.end() - END);
        chain.insert(chain.begin() + END, fmt::format("({} more)", left));
    }
    return fmt::format("{}", fmt::join(chain, " > "));
}

// Called before the copy is made, so that templates which multiply each other are refused before
// they take up the memory.
void ContentFiles::Admit(Tree& tree, const std::string& path, const Tree& used) const {
    if (used.chain >= LONGEST_CHAIN) {
        throw FormatError(fmt::format("more than {} templates would extend or hold each other: {}", LONGEST_CHAIN,
                                      Chain(path, false)));
    }
    // The copied root takes the place of the current object, hence the minus one: a tree of depth
    // 2 in an object at depth 3 reaches 4.
    if (_nesting + used.depth - 1 > DEEPEST_OBJECT) {
        throw FormatError(fmt::format("with \"{}\" objects would nest more than {} deep", path, DEEPEST_OBJECT));
    }
    const auto past = [&](std::size_t made, std::size_t more, std::size_t most, std::string_view what) {
        if (made + more <= most) return;
        throw FormatError(
            fmt::format("with \"{}\" it would make more than {} {}: {}", path, Grouped(most), what, Chain(path, true)));
    };
    past(tree.made.objects, used.made.objects, MOST_OBJECTS, "objects and components");
    past(tree.made.values, used.made.values, MOST_VALUES, "values");
    tree.made += used.made;
    tree.chain = std::max(tree.chain, used.chain + 1);
    const auto heaviest = _trees.find(tree.heaviest);
    // Compares objects only, and of equals the first one named stays.
    if (heaviest == _trees.end() || heaviest->second.made.objects < used.made.objects) tree.heaviest = path;
}

void ContentFiles::Apply(JsonValue& object, const JsonValue& overrides, Tree& tree, const std::string& where) {
    // Follows the loop below, so that an error can name the member at which it arose.
    std::string step = "template";
    try {
        if (const JsonValue* base = overrides.Find("template")) {
            const std::optional<Document> document = Find(base->AsText());
            if (!document || document->kind != Kind::TEMPLATE) {
                throw FormatError(fmt::format("there is no template \"{}\"", base->AsText()));
            }
            const Tree& used = ExpandTree(base->AsText());
            Admit(tree, base->AsText(), used);
            // The template comes first, and the object's own members are then laid over it. Its
            // root's name is not taken over; a name can only come from the overrides.
            object = used.root;
            object.Remove("name");
            tree.uses.push_back(base->AsText());
        }
        step = "object";
        for (const auto& [key, value] : overrides.AsMembers()) {
            step = key;
            if (key != "components" && key != "children") {
                // Other members replace the template's whole. Leaving out "template" is what keeps
                // it from the finished tree.
                if (key != "template" && key != COMMENT) object.Set(key, value);
                continue;
            }
            JsonValue& parts = ObjectAt(object, key);
            // Lives for this one key, so what was removed is gone from the object before the next
            // member is handled.
            MemberIndex index(parts);
            for (const auto& [name, part] : value.AsMembers()) {
                if (name == COMMENT) continue;
                step = name;
                std::string fullName = name;
                if (key == "components") {
                    // Splits "Light#2" into the type name "Light", which is resolved, and the
                    // label "#2", which is kept. Without a '#' the label is empty. Overrides must
                    // use the same full key as the template, or they would add a second component.
                    const std::size_t label = std::min(name.find('#'), name.size());
                    fullName = Engine::Current().Types().Resolve(name.substr(0, label)).name + name.substr(label);
                }
                // A null takes away what the template brought. That nothing is there to remove is
                // an error, which brings a misspelt name to light.
                if (part.IsNull()) {
                    if (!index.Remove(fullName)) throw FormatError("there is nothing to remove");
                } else if (key == "components") {
                    MergeFields(index.At(fullName), part);
                } else {
                    const Holding nesting(_nesting, _nesting + 1);
                    // Tested before going down, so the depth of the recursion is bounded too.
                    // Children inside a copied template do not pass here; `Admit` accounts for
                    // them.
                    if (_nesting > DEEPEST_OBJECT) {
                        throw FormatError(fmt::format("objects would nest more than {} deep: {}", DEEPEST_OBJECT,
                                                      Joined(_expanding)));
                    }
                    Apply(index.At(name), part, tree, where + name + "/");
                }
            }
        }
    } catch (const FormatError& error) {
        // Puts the place before the bare message: for the child "door" of the root, `where` ends
        // in "door/" and `step` is the member or part at fault.
        throw ContentError(fmt::format("{}{}: {}", where, step, error.what()));
    }
}

}  // namespace engine
