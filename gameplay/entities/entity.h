#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "gameplay/events/shared_game_event.h"

namespace gameplay {

class Entity;
class EntityBehavior;

using EntityEvent = SharedGameEvent<Entity>;

/// An entity has started.
struct EntityInitEvent : EntityEvent {
    static void Describe(Type<EntityInitEvent>& type) { DescribeChannel(type, "TarvexHealth.Entity.EntityInitEvent"); }
};

/// Gives one identity to the behaviours that make up a hero, a soldier, a building or a tree.
class Entity : public Component {
public:
    struct TypeToBehavior {
        std::string typeName;
        Ref<EntityBehavior> entityBehavior;

        static void Describe(Type<TypeToBehavior>& type);
    };

    static void Describe(Type<Entity>& type);

    /// Its scene object's instance id, unless it was given another.
    int ID() const { return _id == NO_ID ? GetSceneObject().InstanceId() : _id; }
    void SetID(int id) { _id = id; }
    std::uint32_t GetHashCode() const { return Handle().generation; }

    /// By exact type: asking for a base class finds nothing.
    template <class T>
    Ref<T> GetEntityBehavior() const {
        return static_cast<T*>(FindBehavior(TypeOf<T>()));
    }
    /// Does nothing if one of its type is listed. The loader lists every behaviour of a template.
    void AddEntityBehavior(EntityBehavior& behavior);
    const TypeToBehavior* GetTypeToBehavior(std::string_view typeName) const;

protected:
    void OnLoaded() override;
    void OnStarted() override;

private:
    static constexpr int NO_ID = -1;

    EntityBehavior* FindBehavior(const TypeInfo& type) const;

    Ref<EntityInitEvent> _entityInitEvent;
    std::vector<TypeToBehavior> _entityBehaviors;
    int _id = NO_ID;
};

/// One value for each entity, oldest entity first. The key of a behaviour is its `GetEntity()`.
template <class V>
using EntityMap = std::map<Ref<Entity>, V>;

}  // namespace gameplay
