#pragma once

namespace engine {

/// A mark on a number field: the least that a value read from JSON may be. Only for a value that is plainly wrong
/// below it; the reason goes into the message beside the file and the field.
///
///     type.Field("startHp", &HealthData::startHp, AtLeast{1, "what has no hit points falls as it appears"});
struct AtLeast {
    double least;
    const char* why;
};

}  // namespace engine
