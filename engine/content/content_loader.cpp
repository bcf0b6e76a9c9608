/*
 * Turns content files into live objects, at most one at a time for a path, and owns them in
 * `_owned`. `Load` answers from `_byPath` or builds an asset or an object tree inside
 * `AsOneBatch`. Both builders enter the new object in `_byPath` before `Fill` reads its fields,
 * and the `Reader` that resolves references there calls back into `Load` and `BuildAsset`. `Fill`
 * queues each object in `_filled`; once the outermost load has built everything, `FinishBatch`
 * calls `OnLoaded` in that order. The `Content` functions at the end are a thin front to this
 * state.
 */
#include "engine/content/content_loader.h"

#include <fmt/format.h>

#include <new>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/math/name_hash.h"
#include "engine/types/type_registry.h"

namespace engine {

/// An object that exists, and the fields that it has yet to be given.
struct ContentLoader::Part {
    Object* object;
    JsonValue fields;
    std::string origin;
    /// What follows the '#' in a component's key.
    std::string label;
};

namespace {

TypeRegistry& Types() { return Engine::Current().Types(); }

// Splits at the first separator only: "a#b#c" gives "a" and "b#c". Without a separator the second
// half is empty, just as it is when the separator comes last.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is returned;
// "ui/menu/Start" gives "Start".
std::string LastStep(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

/// Above the ids that objects get as they are made.
int InstanceIdOf(std::string_view assetPath) { return (NameHash(assetPath) & 0x3FFFFFFF) | 0x40000000; }

/// What a file that could not be held is reported with, in place of the bare name of the exception.
std::string OutOfMemory(std::string_view origin) {
    return fmt::format("{}: there is not enough memory to load it", origin);
}

/// The object itself if it is a `type`, or else its first component that is.
Object* ViewAs(Object& object, const TypeInfo& type) {
    if (type.IsInstance(object)) return &object;
    // A data asset fails this cast, so one of the wrong type yields null.
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    return sceneObject ? sceneObject->GetComponent(type).Get() : nullptr;
}

bool IsScope(const Transform& transform) {
    return std::ranges::any_of(transform.GetSceneObject().Components(),
                               [](const auto& component) { return component->GetType().isSiblingScope; });
}

// Appends to `found` whatever fits on `on` except `self`, and with `below` goes down the tree too.
// A child that is a scope is passed over with all that is under it. `on` itself is not tested, so
// a search may start at a scope.
void CollectOthers(const Component& self, const Transform& on, const TypeInfo& type, bool below,
                   std::vector<Object*>& found) {
    for (const auto& component : on.GetSceneObject().Components()) {
        if (component.get() != &self && type.IsInstance(*component)) found.push_back(component.get());
    }
    for (int i = 0; below && i < on.ChildCount(); ++i) {
        if (!IsScope(on.Child(i))) CollectOthers(self, on.Child(i), type, true, found);
    }
}

// Looks on the component's own object first, and only if nothing is there through the whole scope
// around it. That scope is the nearest object, from its own upwards, that has a component marked
// `isSiblingScope`. Several matches at the stage that found them are an error, none gives null.
Object* FindSibling(const Component& self, const TypeInfo& type) {
    std::vector<Object*> found;
    CollectOthers(self, self.GetTransform(), type, false, found);
    Ref<Transform> scope = self.GetTransform();
    while (scope && !IsScope(*scope)) scope = scope->Parent();
    if (found.empty() && scope) CollectOthers(self, *scope, type, true, found);
    if (found.size() > 1) throw FormatError(fmt::format("there are several {}: say which", type.ShortName()));
    return found.empty() ? nullptr : found.front();
}

// Starts on the component's own object, leaving out the component itself, and stops at the nearest
// level with a match. Several on that level are no error here: the first in component order is
// taken.
Object* FindAncestor(const Component& self, const TypeInfo& type) {
    for (Ref<Transform> on = self.GetTransform(); on; on = on->Parent()) {
        std::vector<Object*> found;
        CollectOthers(self, *on, type, false, found);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

}  // namespace

// Resolves the references in one part's fields while `Fill` reads them. It keeps only references
// to the loader, the part and the tree, so it must not outlive that call.
class ContentLoader::Reader final : public ValueReader {
public:
    Reader(ContentLoader& loader, const Part& part, std::span<const Part> tree)
        : _loader(loader), _part(part), _tree(tree) {}

    Object* Resolve(const JsonValue& json, const TypeInfo& target) override {
        // An object written in place becomes an asset without a path, and `target` is its type
        // unless it names one. Text is looked up as a reference.
        Object* found = json.IsObject() ? &_loader.BuildAsset(json, &target, {}, _part.origin + "." + Where())
                                        : Named(json.AsText());
        if (Object* fitting = ViewAs(*found, target)) return fitting;
        throw FormatError(
            fmt::format("{} is no {}", json.IsObject() ? found->GetType().name : json.Dump(), target.name));
    }

private:
    Object* Named(std::string_view reference) {
        // "@Body/Arm:Hinge#left" splits into the path "@Body/Arm" and the selector "Hinge#left".
        // The '@' means a search from the part's own transform; any other path is loaded as
        // content.
        const auto [path, selector] = SplitAt(reference, ':');
        Object* found = path.starts_with('@') ? InTree(path.substr(1)) : _loader.Load(path);
        if (found && !selector.empty()) found = Select(*found, selector);
        if (!found) throw FormatError(fmt::format("there is nothing at \"{}\"", reference));
        return found;
    }

    Object* InTree(std::string_view path) const {
        // A part that is no component, such as an asset, has no transform to start from, so a path
        // with '@' finds nothing there.
        const auto* component = dynamic_cast<Component*>(_part.object);
        const Ref<Transform> found = component ? component->GetTransform().Find(path) : nullptr;
        return found ? &found->GetSceneObject() : nullptr;
    }

    Object* Select(Object& object, std::string_view selector) const {
        const auto [typeName, label] = SplitAt(selector, '#');
        const TypeInfo& type = Types().Resolve(typeName);
        // Only parts of the tree being filled carry labels, so "Hinge#left" cannot pick a
        // component out of another file. The type must match exactly here. Without a label, an
        // unlabelled component of the very type is thus preferred, and `ViewAs` then accepts a
        // derived one.
        for (const Part& part : _tree) {
            if (part.label != label || &part.object->GetType() != &type) continue;
            const auto* component = dynamic_cast<Component*>(part.object);
            if (component && &component->GetSceneObject() == &object) return part.object;
        }
        return label.empty() ? ViewAs(object, type) : nullptr;
    }

    ContentLoader& _loader;
    const Part& _part;
    std::span<const Part> _tree;
};

ContentLoader& ContentLoader::Current() { return Engine::Slot<ContentLoader>(); }

template <class Work>
void ContentLoader::AsOneBatch(Work work) {
    // Handles sort by age, so all that this batch comes to own lies above this one. With nothing
    // owned yet, the default handle stands below them all.
    const ObjectHandle newestBefore = _owned.empty() ? ObjectHandle() : _owned.rbegin()->first;
    const int depth = _depth++;
    try {
        work();
        // The depth is put back before `FinishBatch`, so a load that an `OnLoaded` asks for counts
        // as an outermost batch and is finished before it returns.
        _depth = depth;
        if (depth == 0) FinishBatch();
    } catch (...) {
        _depth = depth;
        if (depth == 0) _filled.clear();
        // Removes what was made since this batch began and leaves older objects alone. Entries in
        // `_byPath` stay behind with empty references, which is why `Load` tests the reference as
        // well as the key.
        _owned.erase(_owned.upper_bound(newestBefore), _owned.end());
        throw;
    }
}

void ContentLoader::FinishBatch() {
    // The queue is emptied before the loop, because an `OnLoaded` that loads more content appends
    // to `_filled` and would otherwise change the vector being walked.
    for (const auto& [object, origin] : std::exchange(_filled, {})) {
        try {
            // An earlier `OnLoaded` may have released this object.
            if (object) object->OnLoaded();
        } catch (const std::bad_alloc&) {
            throw ContentError(OutOfMemory(origin));
        } catch (const std::length_error&) {
            throw ContentError(OutOfMemory(origin));
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", origin, error.what()));
        }
    }
}

Object* ContentLoader::Load(std::string_view path) {
    // A path whose object has been released is still listed, but with an empty reference, and is
    // then loaded anew. An object still being filled is returned as it is, which ends a circle of
    // references.
    if (const auto known = _byPath.find(path); known != _byPath.end() && known->second) return known->second.Get();
    const std::optional<ContentFiles::Document> document = _files.Find(path);
    if (!document) return nullptr;
    // An allocation that fails names the innermost file that was being loaded; those around it pass that on.
    try {
        AsOneBatch([&] {
            if (document->kind == Content::Kind::ASSET) {
                BuildAsset(*document->json, nullptr, std::string(path), document->origin);
            } else {
                BuildTree(std::string(path), document->origin);
            }
        });
    } catch (const std::bad_alloc&) {
        throw ContentError(OutOfMemory(document->origin));
    } catch (const std::length_error&) {
        throw ContentError(OutOfMemory(document->origin));
    }
    // Both builders have entered the path, so the lookup finds it.
    return _byPath.find(path)->second.Get();
}

const SceneObject& ContentLoader::LoadScene(std::string_view path) {
    // The kind is checked before loading: `BuildTree` makes every document that is not an asset,
    // so the cast below is sure to meet a `SceneObject`.
    const std::optional<ContentFiles::Document> document = _files.Find(path);
    if (!document || document->kind != Content::Kind::SCENE) {
        throw ContentError(fmt::format("{}.json: there is no such scene", path));
    }
    return static_cast<SceneObject&>(*Load(path));
}

DataAsset& ContentLoader::Own(const TypeInfo& type, std::string name) {
    // The cast below is unchecked and relies on this test.
    if (!type.IsA(TypeOf<DataAsset>())) throw ArgumentError(type.name + " is not a data asset");
    std::unique_ptr<Object> object = type.CreateObject();
    auto& asset = static_cast<DataAsset&>(*object);
    asset._name = std::move(name);
    _owned.emplace(asset.Handle(), std::move(object));
    return asset;
}

DataAsset& ContentLoader::BuildAsset(const JsonValue& json, const TypeInfo* expected, const std::string& path,
                                     const std::string& origin) {
    JsonValue fields;
    DataAsset* asset = nullptr;
    try {
        fields = _files.ExpandAsset(json);
        // Only a file comes without an expected type; an asset written in place may leave its
        // "type" out.
        if (!expected && !fields["type"].IsText()) throw FormatError("an asset needs a \"type\"");
        const TypeInfo& type = fields.Find("type") ? Types().Resolve(fields["type"].AsText()) : *expected;
        // Removed so that it is not taken for a field of the asset.
        fields.Remove("type");
        asset = &Own(type, path.empty() ? std::string(type.ShortName()) : LastStep(path));
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", origin, error.what()));
    }
    // An asset written in place has no path and is not entered, so each place that writes one gets
    // its own object.
    if (!path.empty()) {
        asset->_path = path;
        asset->_instanceId = InstanceIdOf(path);
        _byPath[path] = asset;
    }
    Fill({asset, std::move(fields), path.empty() ? origin : origin + ": " + std::string(asset->GetType().ShortName())},
         {});
    return *asset;
}

// Works in two passes: the whole tree is made first, then its parts are filled. A reference with
// '@' can therefore point at any object of the tree, whichever comes first in the file.
void ContentLoader::BuildTree(const std::string& path, const std::string& origin) {
    const ContentFiles::Tree& tree = _files.ExpandTree(path);
    std::vector<Part> parts;
    std::unique_ptr<SceneObject> root = BuildObject(tree.root, LastStep(path), origin + ": ", parts);
    _byPath[path] = *root;
    // Taken before the move, since the order in which the arguments of one call are evaluated is
    // not fixed.
    const ObjectHandle handle = root->Handle();
    _owned.emplace(handle, std::move(root));

    // A fault in a template that this one uses is then reported against that file, not this one.
    for (const std::string& used : tree.uses) Load(used);
    for (const Part& part : parts) Fill(part, parts);
}

// Makes one object with its components and then, by recursion, its children, without reading their
// fields. Each appends to `parts` in that order, the object and its transform first. `where` grows
// with the depth: after the file's origin comes "Body/Arm/", to which the type's name is added, so
// a fault reads like "Body/Arm/Hinge.angle: ...".
std::unique_ptr<SceneObject> ContentLoader::BuildObject(const JsonValue& json, const std::string& name,
                                                        const std::string& where, std::vector<Part>& parts) {
    static const JsonValue NOTHING = JsonValue::Members();
    const auto membersOf = [&](std::string_view key) -> auto& {
        return (json.Find(key) ? json[key] : NOTHING).AsMembers();
    };
    const auto typeOf = [](std::string_view key) -> auto& { return Types().Resolve(SplitAt(key, '#').first); };

    // Names the key or component at hand for the error message below.
    std::string step = "name";
    try {
        const TypeInfo* transformType = &TypeOf<Transform>();
        JsonValue transformFields = NOTHING;
        // The transform is made together with its object, so its type has to be known before
        // anything else is. If several components are transforms, the last one counts.
        for (const auto& [key, fields] : membersOf("components")) {
            if (!typeOf(key).IsA(TypeOf<Transform>())) continue;
            transformType = &typeOf(key);
            transformFields = fields;
        }
        auto object = SceneObject::Make(json.Find("name") ? json["name"].AsText() : name, *transformType);

        JsonValue objectFields = NOTHING;
        // Fields of `Transform` may be written directly on the object. They are set after those
        // from "components" were copied, so they take precedence. Other keys go to the object
        // itself.
        for (const auto& [key, value] : json.AsMembers()) {
            step = key;
            if (key == "name" || key == "components" || key == "children") continue;
            // Applied now, before the components are attached; the key also stays among the fields
            // that `Fill` reads.
            if (key == "layer") object->SetLayer(TruncateToInt(value.AsNumber()));
            (TypeOf<Transform>().FindField(key) ? transformFields : objectFields).Set(key, value);
        }
        // The plain pointers stay good while the tree is handed upwards, because only its owning
        // pointers move.
        parts.push_back({object.get(), std::move(objectFields), where + "SceneObject"});
        parts.push_back(
            {object->_transform, std::move(transformFields), where + std::string(transformType->ShortName())});

        for (const auto& [key, fields] : membersOf("components")) {
            const TypeInfo& type = typeOf(key);
            step = type.ShortName();
            if (type.IsA(TypeOf<Transform>())) continue;
            parts.push_back({&object->Attach(type), fields, where + step, std::string(SplitAt(key, '#').second)});
        }
        for (const auto& [key, child] : membersOf("children")) {
            object->Adopt(BuildObject(child, key, where + key + "/", parts));
        }
        // A fault in a child already carries its full place, so it passes through; the handler
        // below would prefix it again.
        return object;
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}{}: {}", where, step, error.what()));
    }
}

// Reads the fields given in the file, then looks up the linked ones that were left out. Loading
// may happen in both steps.
void ContentLoader::Fill(const Part& part, std::span<const Part> tree) {
    Object& object = *part.object;
    const TypeInfo& type = object.GetType();
    Reader reader(*this, part, tree);
    std::string linking;
    try {
        // The cast to `void*` gives the address of the complete object, whatever base `object` is
        // seen through.
        reader.ReadFields(type, dynamic_cast<void*>(&object), part.fields);
        for (const FieldInfo* field : type.AllFields()) {
            // A value in the file wins over the link, even if it is null.
            if (field->link == Link::NONE || part.fields.Find(field->name)) continue;
            linking = field->name;
            void* address = field->Address(field->declaringType->fromObject(&object));
            // A link that finds nothing is no error: the field gets an empty reference.
            field->type->unbox(address, Ref<Object>(FindLink(*field, object)));
        }
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}.{}{}: {}", part.origin, reader.Where(), linking, error.what()));
    }
    // Queued last, after the objects that its fields caused to be loaded have queued themselves.
    _filled.push_back({object, part.origin});
}

Object* ContentLoader::FindLink(const FieldInfo& field, Object& object) {
    const TypeInfo& target = field.type->target();
    // Comes before the cast, so that assets can have injected fields too; the other two links need
    // a place in a tree.
    if (field.link == Link::INJECT) return Injected(target);
    const auto& component = dynamic_cast<Component&>(object);
    return field.link == Link::SIBLING ? FindSibling(component, target) : FindAncestor(component, target);
}

std::vector<std::string> ContentLoader::AssetPaths(const TypeInfo& type) {
    // Type names are read from the files without building any asset, and kept until
    // `Content::Define` drops them.
    if (!_assetTypes) {
        std::vector<std::pair<std::string, std::string>> assetTypes;
        for (const auto& [path, kind] : _files.List()) {
            if (kind == Content::Kind::ASSET) assetTypes.emplace_back(path, _files.TypeNameOf(*_files.Get(path).json));
        }
        _assetTypes = std::move(assetTypes);
    }
    std::vector<std::string> paths;
    for (const auto& [path, typeName] : *_assetTypes) {
        // A file with an unknown type is skipped here and not reported.
        const TypeInfo* assetType = Types().TryResolve(typeName);
        if (assetType && assetType->IsA(type)) paths.push_back(path);
    }
    return paths;
}

DataAsset* ContentLoader::Injected(const TypeInfo& type) {
    if (!_injectedPaths.contains(&type)) {
        // The foremost folder wins, and within it the very type over those derived from it.
        std::multimap<std::pair<int, bool>, std::string> candidates;
        // Keys sort by rank, then `false` before `true`. A derived asset at rank 0, (0, true),
        // thus beats one of the very type at rank 1, (1, false).
        for (const std::string& path : AssetPaths(type)) {
            const ContentFiles::Document document = _files.Get(path);
            const bool derived = Types().TryResolve(_files.TypeNameOf(*document.json)) != &type;
            candidates.emplace(std::pair(document.rank, derived), path);
        }
        // This is not remembered, so the next request searches again.
        if (candidates.empty()) return nullptr;
        const auto best = candidates.begin();
        // Only a tie for the first place is an error.
        if (candidates.count(best->first) > 1) {
            throw FormatError(fmt::format("both \"{}\" and \"{}\" are a {}: say which", best->second,
                                          std::next(best)->second, type.ShortName()));
        }
        _injectedPaths[&type] = best->second;
    }
    // The path is copied because an `OnLoaded` may call `Content::Define`, which clears the map
    // while `Load` still uses the path.
    return static_cast<DataAsset*>(Load(std::string(_injectedPaths[&type])));
}

void ContentLoader::ReleaseEverything() {
    // One by one and newest first, since a destructor may release others.
    while (!_owned.empty()) _owned.extract(std::prev(_owned.end()));
}

Object& Content::Load(std::string_view path, const TypeInfo& type) {
    // Unlike a missing file, a faulty one throws from within this call.
    Object* object = ContentLoader::Current().Load(path);
    if (!object) throw ContentError(fmt::format("{}.json: there is no such file", path));
    if (Object* fitting = ViewAs(*object, type)) return *fitting;
    throw ContentError(fmt::format("{}.json: this is no {}", path, type.name));
}

Object* Content::TryLoad(std::string_view path, const TypeInfo& type) {
    // Null covers a missing file and one of another type; a fault in the file still throws.
    Object* object = ContentLoader::Current().Load(path);
    return object ? ViewAs(*object, type) : nullptr;
}

std::vector<Ref<DataAsset>> Content::LoadAll(const TypeInfo& type) {
    std::vector<Ref<DataAsset>> assets;
    for (const std::string& path : ContentLoader::Current().AssetPaths(type)) assets.push_back(Load<DataAsset>(path));
    return assets;
}

std::vector<Ref<DataAsset>> Content::FindLoaded(const TypeInfo& type) {
    std::vector<Ref<DataAsset>> assets;
    // Loads nothing. The result runs from oldest to newest and includes assets made by `Create` or
    // written in place; the roots of object trees are left out by the cast.
    for (const auto& entry : ContentLoader::Current()._owned) {
        auto* asset = dynamic_cast<DataAsset*>(entry.second.get());
        if (asset && type.IsInstance(*asset)) assets.emplace_back(asset);
    }
    return assets;
}

DataAsset* Content::Injected(const TypeInfo& type) { return ContentLoader::Current().Injected(type); }

DataAsset& Content::Create(const TypeInfo& type, std::string name) {
    return ContentLoader::Current().Own(type, std::move(name));
}

void Content::Release(const Ref<DataAsset>& asset) {
    // `extract` takes the entry out of the map before the asset is destroyed, so its destructor
    // may release others.
    if (asset) ContentLoader::Current()._owned.extract(asset.Handle());
}

void Content::Define(std::string path, std::string_view json) {
    ContentLoader& loader = ContentLoader::Current();
    loader._files.Define(std::move(path), json);
    // A new file can change which assets exist and which is injected, so both answers are worked
    // out again. `_byPath` is left alone: a path already loaded keeps its object.
    loader._assetTypes.reset();
    loader._injectedPaths.clear();
}

std::vector<Content::Entry> Content::List() { return ContentLoader::Current()._files.List(); }

}  // namespace engine
