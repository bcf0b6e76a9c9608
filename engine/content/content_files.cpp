#include "engine/content/content_files.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/types/type_registry.h"

namespace engine {

namespace fs = std::filesystem;
using Kind = Content::Kind;

namespace {

constexpr std::string_view COMMENT = "//";

struct Located {
    fs::path file;
    int rank;
};

std::optional<Located> Locate(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    int rank = 0;
    for (const fs::path& folder : Engine::Current().Options().contentDirs) {
        ++rank;
        std::error_code error;
        if (fs::is_regular_file(folder / relative, error)) return Located{folder / relative, rank};
    }
    return std::nullopt;
}

bool IsAsset(const JsonValue& file) { return file.Find("type") || file.Find("extends"); }
bool IsCollection(const JsonValue& file) { return !IsAsset(file) && file.Find("assets"); }
Kind KindOf(const JsonValue& file) {
    return IsAsset(file) ? Kind::ASSET : file.Find("objects") ? Kind::SCENE : Kind::TEMPLATE;
}

/// A null stays at the top, where it says "leave this field empty". Further down it removes an entry.
void MergeFields(JsonValue& fields, const JsonValue& overrides, bool top = true) {
    for (const auto& [key, value] : overrides.AsMembers()) {
        JsonValue* old = fields.Find(key);
        if (old && old->IsObject() && value.IsObject() && !IsAsset(value)) {
            MergeFields(*old, value, false);
        } else if (value.IsNull() && !top) {
            fields.Remove(key);
        } else {
            fields.Set(key, value);
        }
    }
}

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
    if (JsonValue* components = object.Find("components")) RebaseReferences(*components, toRoot);
    JsonValue* children = object.Find("children");
    if (!children || !children->IsObject()) return;
    for (auto& child : children->AsMembers()) RebaseTree(child.second, toRoot + "../");
}

JsonValue& ObjectAt(JsonValue& parent, std::string_view key) {
    JsonValue* found = parent.Find(key);
    return found ? *found : parent.Set(key, JsonValue::Members());
}

void RemoveExisting(JsonValue& parent, std::string_view key) {
    if (!parent.Find(key)) throw FormatError("there is nothing to remove");
    parent.Remove(key);
}

/// Holds a path on the list of those being expanded, which is how a file that contains itself is caught.
class Expanding {
public:
    Expanding(std::vector<std::string>& paths, const std::string& path) : _paths(paths) {
        if (std::ranges::count(paths, path)) throw FormatError(fmt::format("\"{}\" contains itself", path));
        paths.push_back(path);
    }
    ~Expanding() { _paths.pop_back(); }

private:
    std::vector<std::string>& _paths;
};

}  // namespace

std::optional<fs::path> Content::FindFile(std::string_view path) {
    const std::optional<Located> located = Locate(path);
    return located ? std::optional(located->file) : std::nullopt;
}

std::string Content::ReadFile(std::string_view path) {
    std::ifstream file(FindFile(path).value_or(fs::path()), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: the file is missing or cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

fs::path Content::DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

ContentFiles::File ContentFiles::Read(std::string_view path, std::string_view text, int rank) {
    File file{.json = {}, .rank = rank, .assets = {}};
    try {
        file.json = JsonValue::Parse(text);
        file.json.AsMembers();
        if (const JsonValue* assets = file.json.Find("assets")) assets->AsMembers();
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
    if (!IsCollection(file.json)) return file;
    const JsonValue::Members& assets = file.json["assets"].AsMembers();
    for (std::size_t place = 0; place < assets.size(); ++place) {
        const std::string& name = assets[place].first;
        if (name == COMMENT) continue;
        // Its path would lead into a folder, where nothing would find it again.
        if (name.find('/') != std::string::npos) {
            throw ContentError(fmt::format("{}.json: {}: the name of an asset cannot hold a '/'", path, name));
        }
        file.assets.emplace(name, place);
    }
    return file;
}

void ContentFiles::Define(std::string path, std::string_view json) {
    File file = Read(path, json, 0);
    _trees.erase(path);
    _files.insert_or_assign(std::move(path), std::move(file));
}

const ContentFiles::File* ContentFiles::Open(std::string_view path) {
    if (const auto known = _files.find(path); known != _files.end()) return &known->second;
    const std::string name = fmt::format("{}.json", path);
    const std::optional<Located> located = Locate(name);
    if (!located) return nullptr;
    return &_files.emplace(path, Read(path, Content::ReadFile(name), located->rank)).first->second;
}

std::optional<ContentFiles::Document> ContentFiles::Find(std::string_view path) {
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

std::vector<Content::Entry> ContentFiles::List() {
    for (const fs::path& folder : Engine::Current().Options().contentDirs) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
            if (entry.path().extension() != ".json") continue;
            Open(entry.path().lexically_relative(folder).replace_extension().generic_string());
        }
    }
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
    std::ranges::sort(entries, {}, &Content::Entry::path);
    return entries;
}

JsonValue ContentFiles::ExpandAsset(const JsonValue& asset) {
    const JsonValue* extends = asset.Find("extends");
    if (!extends) return asset;
    const std::optional<Document> base = Find(extends->AsText());
    if (!base || base->kind != Kind::ASSET) {
        throw FormatError(fmt::format("extends: there is no asset \"{}\"", extends->AsText()));
    }
    const Expanding expanding(_expanding, extends->AsText());
    JsonValue merged = ExpandAsset(*base->json);
    MergeFields(merged, asset);
    merged.Remove("extends");
    return merged;
}

std::string ContentFiles::TypeNameOf(const JsonValue& asset, int depth) {
    constexpr int LONGEST_CHAIN = 32;
    if (asset["type"].IsText()) return asset["type"].AsText();
    if (!asset["extends"].IsText() || depth == LONGEST_CHAIN) return {};
    const std::optional<Document> base = Find(asset["extends"].AsText());
    return base ? TypeNameOf(*base->json, depth + 1) : std::string();
}

const ContentFiles::Tree& ContentFiles::ExpandTree(const std::string& path) {
    if (const auto known = _trees.find(path); known != _trees.end()) return known->second;
    const Expanding expanding(_expanding, path);
    const Document document = Get(path);

    JsonValue written = *document.json;
    if (document.kind == Kind::SCENE) {
        for (auto& member : written.AsMembers()) {
            if (member.first == "objects") member.first = "children";
        }
    }
    RebaseTree(written, "");
    Tree tree{JsonValue::Members()};
    Apply(tree.root, written, tree, document.origin + ": ");
    return _trees.emplace(path, std::move(tree)).first->second;
}

void ContentFiles::Apply(JsonValue& object, const JsonValue& overrides, Tree& tree, const std::string& where) {
    std::string step = "template";
    try {
        if (const JsonValue* base = overrides.Find("template")) {
            const std::optional<Document> document = Find(base->AsText());
            if (!document || document->kind != Kind::TEMPLATE) {
                throw FormatError(fmt::format("there is no template \"{}\"", base->AsText()));
            }
            object = ExpandTree(base->AsText()).root;
            object.Remove("name");
            tree.uses.push_back(base->AsText());
        }
        step = "object";
        for (const auto& [key, value] : overrides.AsMembers()) {
            step = key;
            if (key != "components" && key != "children") {
                if (key != "template" && key != COMMENT) object.Set(key, value);
                continue;
            }
            JsonValue& parts = ObjectAt(object, key);
            for (const auto& [name, part] : value.AsMembers()) {
                if (name == COMMENT) continue;
                step = name;
                std::string fullName = name;
                if (key == "components") {
                    const std::size_t label = std::min(name.find('#'), name.size());
                    fullName = Engine::Current().Types().Resolve(name.substr(0, label)).name + name.substr(label);
                }
                if (part.IsNull()) {
                    RemoveExisting(parts, fullName);
                } else if (key == "components") {
                    MergeFields(ObjectAt(parts, fullName), part);
                } else {
                    Apply(ObjectAt(parts, name), part, tree, where + name + "/");
                }
            }
        }
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}{}: {}", where, step, error.what()));
    }
}

}  // namespace engine
