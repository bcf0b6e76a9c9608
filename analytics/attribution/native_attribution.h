#pragma once

#include "analytics/layer.h"

namespace analytics {

/// The platform's install-attribution service, which may take a conversion value from the game.
class INativeAttribution {
public:
    virtual ~INativeAttribution() = default;

    /// The platform takes conversion values at all.
    virtual bool IsAffected() const = 0;
    virtual void Init() = 0;
    /// The value that the platform holds afterwards.
    virtual int SetConversionValue(int value) = 0;
};

/// The only platform side here: it takes part, but accepts no value.
class EditorAttribution : public INativeAttribution {
public:
    bool IsAffected() const override { return true; }
    void Init() override {}
    int SetConversionValue(int) override { return -1; }
};

}  // namespace analytics
