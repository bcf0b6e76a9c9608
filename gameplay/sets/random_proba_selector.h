#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/random.h"
#include "engine/types/type.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A data asset and its weight.
template <class T>
struct ProbaDescriptor {
    static void Describe(Type<ProbaDescriptor>& type) {
        type.Generic("Utils.ProbaDescriptor")
            .Field("proba", &ProbaDescriptor::proba, AtLeast{0, "a chance cannot be negative"})
            .Field("soRef", &ProbaDescriptor::soRef);
    }

    int proba = 0;
    Ref<T> soRef;
};

/// Picks a descriptor by weight. The weights are read once, at the first pick.
template <class T, class U = ProbaDescriptor<T>>
class RandomProbaSelector {
public:
    static void Describe(Type<RandomProbaSelector>& type) {
        type.Generic("Utils.RandomProbaSelector").Field("probas", &RandomProbaSelector::probas);
    }

    /// None when there is none; the last when nothing has any weight.
    std::optional<U> GetRandomProbaDesc() {
        if (probas.empty()) return std::nullopt;
        if (probaIndexes.empty()) {
            double total = 0;
            for (const U& descriptor : probas) probaIndexes.push_back(TruncateToInt(total += descriptor.proba));
        }
        const int draw = Random().Range(0, probaIndexes.back());
        const auto hit = std::ranges::find_if(probaIndexes, [draw](int sum) { return draw < sum; });
        return probas[std::min<std::size_t>(hit - probaIndexes.begin(), probas.size() - 1)];
    }

    std::vector<U> probas;

private:
    /// The running sums of the weights.
    std::vector<int> probaIndexes;
};

}  // namespace gameplay
