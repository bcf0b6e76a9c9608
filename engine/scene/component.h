#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

[[noreturn]] void ThrowMissing(std::string_view field);

enum class FrameHook { FIXED_UPDATE, UPDATE, LATE_UPDATE };

constexpr std::uint8_t BitOf(FrameHook hook) { return 1 << static_cast<int>(hook); }

/// Throws the argument error "Missing <field>" unless the reference is set.
template <class T>
void Require(const Ref<T>& reference, std::string_view field) {
    if (!reference) ThrowMissing(field);
}

/// One piece of behaviour on a scene object. An exception that leaves a hook is logged with the object's path, and
/// the frame goes on. Hooks may create, destroy, enable and disable anything, their own component too.
///
/// A constructor only sets defaults: it also runs for the original of a template, which never gets a hook.
class Component : public Object {
public:
    ~Component() override;

    static void Describe(Type<Component>& type);

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return _sceneObject->GetTransform(); }
    /// The scene object's.
    const std::string& Name() const override { return _sceneObject->Name(); }
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnActivated` until `OnDeactivated`.
    bool IsActiveAndEnabled() const { return _activated; }

    template <class T>
    Ref<T> GetComponent() const {
        return _sceneObject->GetComponent<T>();
    }

    /// Runs the routine up to its first wait, and goes on with it until it ends, it is stopped, or the scene object
    /// is deactivated or destroyed. On an inactive scene object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component();

    /// Once, when the scene object is first active; also on a disabled component. If it throws, the component is
    /// disabled. Of objects that appear together, all are created before any is activated.
    virtual void OnCreated() {}
    /// "Scene object active and component enabled" has turned true, or false (also by destruction).
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Once, before the first per-frame hook.
    virtual void OnStarted() {}
    /// Once, if `OnCreated` ran. Everything destroyed in the same frame can still be read.
    virtual void OnDestroyed() {}
    /// On every created component of an active scene object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Hears a channel (anything with a `Listener` type, `AddEventListener` and `RemoveEventListener`) until this
    /// component is destroyed.
    template <class Channel, class F, class Self>
    void Listen(const Ref<Channel>& channel, F Self::*method) {
        typename Channel::Listener listener(static_cast<Self*>(this), method);
        channel->AddEventListener(listener);
        AtDestruction([channel, listener] {
            if (channel) channel->RemoveEventListener(listener);
        });
    }

    /// The same for an event that `owner` holds, such as a state's `onEnable`:
    ///     Listen(gameState, &GameState::onEnable, {this, &Panel::OnEntered});
    template <class Owner, class E>
    void Listen(const Ref<Owner>& owner, E Owner::*event, typename E::Listener listener) {
        ((*owner).*event).AddListener(listener);
        AtDestruction([owner, event, listener] {
            if (owner) ((*owner).*event).RemoveListener(listener);
        });
    }
    /// The same for an event that outlives every component, such as the engine's input events.
    template <class E>
    void Listen(E& event, typename E::Listener listener) {
        event.AddListener(listener);
        AtDestruction([&event, listener] { event.RemoveListener(listener); });
    }

    /// Runs `cleanUp` right after `OnDestroyed`.
    void AtDestruction(std::function<void()> cleanUp);

    /// The frame hooks, as `BitOf` bits, in which this one has nothing to do, though others of its type may: they are
    /// not called while their bit is set. It spares a crowd of thousands a call each in every frame.
    void SetIdleHooks(std::uint8_t hooks);

private:
    friend class SceneObject;
    friend class World;

    // Override these freely. They are private so that nothing calls the versions here, which tell the engine that
    // the type has no such hook and need never be called for it again.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    struct Attachments;
    Attachments& GetAttachments();

    SceneObject* _sceneObject = nullptr;
    std::unique_ptr<Attachments> _attachments;
    bool enabled = true;
    bool _created = false;
    bool _activated = false;
    bool _started = false;
    bool _doomed = false;
    bool _destroyed = false;
    /// One bit for each per-frame list that holds this component.
    std::uint8_t _listed = 0;
    std::uint8_t _idleHooks = 0;
};

/// Removes the component at the end of the frame. Does nothing for one that is gone.
void Destroy(const Ref<Component>& component);

/// `Instantiate` for a template named by one of its components. Gives that component of the copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return InstantiateComponent(*original, placement).template As<T>();
}

}  // namespace engine
