#pragma once

#include "backend/layer.h"

namespace backend {

/// Which version of the game first ran on this device.
class UserDataInfos {
public:
    static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

    /// Made on first use, which records the version if none is.
    static UserDataInfos& Instance();
    void SaveFirstVersionPlayed();

    bool IsFirstSession = false;
};

}  // namespace backend
