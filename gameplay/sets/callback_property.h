#pragma once

#include "engine/scene/callback.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A value that tells someone when it is set through `SetValue`.
template <class T>
struct CallbackProperty {
    CallbackProperty(T initial = {}) : value(std::move(initial)) {}
    operator const T&() const { return value; }

    void SetValue(T newValue) {
        value = std::move(newValue);
        Callback(value);
    }

    T value;
    engine::Callback<const T&> Callback;
};

}  // namespace gameplay
