#pragma once

#include <limits>
#include <string>

namespace engine {

// The marks by which a type offers its members to the testers' in-game editor:
//
//     type.Mark(ExposeClassAttribute{}).Method("Win", &Cheats::Win, ExposeMethodAttribute{});

/// Only a class with this mark, or derived from one, is looked at.
struct ExposeClassAttribute {};

struct ParentExposeAttribute {
    /// It is always a favourite.
    bool ForceFavorite = false;
    /// Empty: the class's short name.
    std::string GroupName;
    /// How often the shown value is read again; 0 is never.
    float AutoUpdateRealTime = 0;
    int AutoUpdateFrames = 0;
};

struct ParentEditableExposeAttribute : ParentExposeAttribute {
    bool ReadOnly = false;
    bool Slider = false;
    float Min = std::numeric_limits<float>::lowest();
    float Max = std::numeric_limits<float>::max();
    /// Shows buttons that step the number by `ShifterValue`.
    bool Shifter = false;
    float ShifterValue = 1;
};

struct ExposeFieldAttribute : ParentEditableExposeAttribute {};
struct ExposePropertyAttribute : ParentEditableExposeAttribute {};
struct ExposeMethodAttribute : ParentExposeAttribute {};

/// Beside an exposing mark: the member is shown for the class that declares it, and not for derived ones.
struct PrivateMember {};

}  // namespace engine
