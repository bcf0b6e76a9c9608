#pragma once

#include "gameplay/entities/entity.h"

namespace gameplay {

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
