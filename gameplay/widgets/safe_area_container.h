#pragma once

#include "engine/ui/rect_transform.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Anchors its rectangle inside the screen's safe area, clear of notches. Its parent must fill the screen.
class ASafeAreaContainer : public UIComponent {
public:
    static void Describe(Type<ASafeAreaContainer>& type);

    virtual std::string GetContainerName() const = 0;

protected:
    /// In pixels.
    virtual Rect GetSafeArea() const = 0;

private:
    void Update() override;

    bool _conformX = true;
    bool _conformY = true;

    /// Anchors are shares of the screen, so they are all that can change with its size, the canvas or the flags.
    std::optional<Anchors> _lastApplied;
};

/// Follows the safe area that the system reports.
class SimpleSafeAreaContainer : public ASafeAreaContainer {
public:
    static void Describe(Type<SimpleSafeAreaContainer>& type);

    std::string GetContainerName() const override { return "SimpleSafeAreaContainer"; }

protected:
    Rect GetSafeArea() const override;
};

}  // namespace gameplay
