#pragma once

#include "gameplay/effects/a_tween.h"

namespace gameplay {

/// Changes a registered field of any object, found by its name.
template <class T>
class ObjectTween : public ATween {
public:
    ObjectTween(const TimedTweenParams& params, const Ref<Object>& toTween, const std::string& fieldName, T endValue,
                Callback<> completed = {})
        : ATween(toTween, std::move(completed)),
          _endValue(std::move(endValue)),
          _timedTweenParams(params),
          _toTween(toTween),
          _fieldInfo(toTween->GetType().FindField(fieldName)) {
        if (!_fieldInfo) throw ArgumentError("Missing field " + fieldName + " in " + toTween->GetType().name);
        _startValue = Unbox<T>(_fieldInfo->Get(toTween.Get()));
    }

    float Duration() const override { return _timedTweenParams.duration; }

protected:
    virtual T TweenValue(float timeCoef) const = 0;

    T _startValue{};
    T _endValue;

private:
    void DoUpdate(float) override { _fieldInfo->Set(_toTween.Get(), Box(TweenValue(TimeCoef()))); }

    TimedTweenParams _timedTweenParams;
    Ref<Object> _toTween;
    const FieldInfo* _fieldInfo;
};

/// Moves a float field of an object in a straight line between two values.
class FloatTween : public ObjectTween<float> {
public:
    using ObjectTween::ObjectTween;

private:
    float TweenValue(float timeCoef) const override { return LerpUnclamped(_startValue, _endValue, timeCoef); }
};

}  // namespace gameplay
