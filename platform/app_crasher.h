#pragma once

#include "platform/layer.h"

namespace platform {

/// A crash for test tools, which takes the road of a real one: the main thread's handler of uncaught exceptions, where
/// the crash reporter records it and the process ends.
class AppCrasher {
public:
    /// 0, should the handler return, as a desktop's does.
    static int CrashApp();
};

}  // namespace platform
