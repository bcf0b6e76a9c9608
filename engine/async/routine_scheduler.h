#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"
#include "engine/fwd.h"

namespace engine {

/// Owns the started routines, and resumes those that are due in the order in which they were started.
class RoutineScheduler {
public:
    /// Starting takes two calls, so that the owner can stop a routine during its first step.
    RoutineHandle Add(const Component& owner, Routine routine);
    void TakeFirstStep(const RoutineHandle& routine);

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

private:
    template <class IsDue>
    void ResumeWhere(IsDue isDue);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
