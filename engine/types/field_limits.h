#pragma once

namespace engine {

// Marks on a number field, or a list of numbers: the range that a value read from JSON must keep to. Only for a value
// that is plainly wrong outside it; the reason goes into the message beside the file and the field. A field may carry
// one of the lower marks and an `AtMost`.
//
//     type.Field("startHp", &HealthData::startHp, AtLeast{1, "what has no hit points falls as it appears"});
//     type.Field("duration", &Clip::duration, Above{0, "what takes no time never plays"});

/// The least that the value may be.
struct AtLeast {
    double least;
    const char* why;
};

/// What the value must be greater than.
struct Above {
    double bound;
    const char* why;
};

/// The most that the value may be.
struct AtMost {
    double most;
    const char* why;
};

/// On a list of references: each item must be set, since what reads the list counts on all of them.
struct NoneUnset {
    const char* why;
};

}  // namespace engine
