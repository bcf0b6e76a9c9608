#pragma once

#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

class UnitData;

/// The point behind a hero at which its soldiers of one kind line up.
class TransformFormation : public Component {
public:
    static void Describe(Type<TransformFormation>& type);

    const Ref<UnitData>& GetUnitData() const { return _unitData; }

protected:
    void OnCreated() override;

private:
    Ref<UnitData> _unitData;
};

}  // namespace game
