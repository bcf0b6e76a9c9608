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

/// One part of an entity. The parts of an entity equal each other, and share the listeners of per-entity channels.
/// An override of `OnCreated` calls this one first.
class EntityBehavior : public Component {
public:
    static void Describe(Type<EntityBehavior>& type);

    const Ref<Entity>& GetEntity() const { return _entity; }
    int EntityID() const { return _entity->ID(); }
    /// Of the whole entity, not of this part.
    Transform& EntityTransform() const { return _entity->GetTransform(); }

    /// Parts of the same entity.
    bool Equals(const EntityBehavior& other) const { return this == &other || EntityID() == other.EntityID(); }
    /// Parts of the same entity and of the same class.
    bool Equals(const Object* other) const;
    bool operator==(const EntityBehavior& other) const { return Equals(other); }
    std::uint32_t GetHashCode() const { return (_entity.WasSet() ? _entity.Handle() : Handle()).generation; }

protected:
    EntityBehavior() = default;

    void OnCreated() override;

    /// Hears a channel until destroyed; of a per-entity channel, only this entity's events.
    template <class Channel, class F, class Self>
    void Listen(const Ref<Channel>& channel, F Self::*method) {
        if constexpr (requires { typename Channel::KeyType; }) {
            typename Channel::Listener listener(static_cast<Self*>(this), method);
            channel->AddEventListener(*this, listener);
            AtDestruction([channel, listener, self = Ref(this)] {
                if (channel) channel->RemoveEventListener(*self, listener);
            });
        } else {
            Component::Listen(channel, method);
        }
    }

private:
    Ref<Entity> _entity;
};

/// Comparing two `Ref`s asks whether they are the same component; this asks whether they are parts of the same entity.
/// Two that are unset or gone count as the same.
inline bool SameEntity(const Ref<EntityBehavior>& a, const Ref<EntityBehavior>& b) {
    return a && b ? *a == *b : !a && !b;
}

}  // namespace gameplay
