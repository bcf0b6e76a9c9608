/*
 * Runs a collect animation between two transforms on demand. One template serves both kinds of
 * animator, and the two aliases at the end are its registered forms.
 */
#pragma once

#include "gameplay/effects/collected_money_3d_animator.h"
#include "gameplay/effects/collected_money_animator.h"

namespace gameplay {

/// Lets a button try a collect animation out.
template <class MoneyAnimator>
class MoneyDemo : public Component {
public:
    static void Describe(Type<MoneyDemo>& type) {
        // Both instantiations share this body, so the name is picked by type:
        // CollectedMoneyAnimator gives TestMagneticMoney, and whatever else is put in gives
        // Magnetic3DMoneyDemo. A third animator would need a name of its own.
        type.Name(std::is_same_v<MoneyAnimator, CollectedMoneyAnimator> ? "TestMagneticMoney" : "Magnetic3DMoneyDemo")
            .Sibling("animator", &MoneyDemo::animator)
            .Field("start", &MoneyDemo::start)
            .Field("end", &MoneyDemo::end)
            .Field("count", &MoneyDemo::count)
            .Method("Animate", &MoneyDemo::Animate);
    }

    void Animate() { animator->Animate(start, end, count); }

private:
    Ref<MoneyAnimator> animator;
    Ref<Transform> start;
    Ref<Transform> end;
    int count = 0;
};

using Magnetic3DMoneyDemo = MoneyDemo<CollectedMoney3DAnimator>;
using TestMagneticMoney = MoneyDemo<CollectedMoneyAnimator>;

}  // namespace gameplay
