#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

/// Lets a component elsewhere hear what enters and leaves this object's trigger. Disabling it reports everything as
/// left.
class TriggerForwarder : public Component, public ITriggerHandler {
public:
    using TriggerDelegate = Event<TriggerForwarder&, const Ref<Collider>&>;

    static void Describe(Type<TriggerForwarder>& type);

    const Ref<Collider>& GetCollider() const { return col; }

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerStay(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

    TriggerDelegate triggerEnterEvent;
    TriggerDelegate triggerStayEvent;
    TriggerDelegate triggerExitEvent;

protected:
    void OnCreated() override;
    void OnActivated() override { others.clear(); }
    void OnDeactivated() override;

private:
    Ref<Collider> col;
    std::vector<Ref<Collider>> others;
};

}  // namespace game
