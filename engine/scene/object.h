#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace engine {

/// Names one object for good: its place in the object table, and which tenant of that place it is.
struct ObjectHandle {
    std::uint32_t index = 0;
    /// Rises with every object made, so it also orders objects by age. Zero is "none".
    std::uint32_t generation = 0;

    bool IsAlive() const { return s_entries[index].generation == generation; }
    /// Null when the object is gone.
    Object* Find() const { return IsAlive() ? s_entries[index].object : nullptr; }

    bool operator==(const ObjectHandle& other) const { return generation == other.generation; }
    auto operator<=>(const ObjectHandle& other) const { return generation <=> other.generation; }

private:
    friend class ObjectTable;

    struct Entry {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    static Entry* s_entries;
};

/// Anything that a `Ref` or a `Callback` can point at. Scene objects, components and data assets are objects; so may
/// be any plain class that wants to listen to events. Objects are made, used and destroyed on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return _handle; }
    /// Positive, and unique in a run. A loaded asset has the same one in every run.
    int InstanceId() const { return _instanceId; }

    /// Known for every object that the engine made; for any other this is the type `Object`.
    const TypeInfo& GetType() const { return _type ? *_type : PlainType(); }
    virtual const std::string& Name() const;
    /// "name (type)"
    std::string ToString() const;
    /// Where to look for this object, for messages.
    virtual std::string Path() const { return Name(); }

    /// An animation clip or the in-game editor has written a registered field.
    virtual void OnFieldChanged() {}

    /// How many objects exist.
    static int LiveCount();

protected:
    /// The loader has filled this object's fields and those of everything loaded with it. It runs once, on a data
    /// asset or on the original of a template; copies get only its effect on registered fields. A throw is reported
    /// as a fault of the file.
    virtual void OnLoaded() {}

private:
    friend class ContentLoader;
    friend class Engine;
    friend struct TypeInfo;

    static const TypeInfo& PlainType();
    static void RestartInstanceIds();

    ObjectHandle _handle;
    const TypeInfo* _type = nullptr;
    int _instanceId;
};

}  // namespace engine
