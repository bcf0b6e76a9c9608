#pragma once

#include <array>
#include <string_view>

#include "core/layer.h"

namespace core {

/// Whether the game runs on a phone or a tablet.
struct DeviceDetector {
    enum class DEVICE_TYPE { UNKNOWN, PHONE, TABLET, LUDEX_EDITOR };

    /// By the screen's diagonal at the first call.
    static DEVICE_TYPE GetDeviceType();
    static DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetDeviceType(); }
};

/// Which device models have a notch at the top of the screen.
struct DeviceIdentifier {
    static constexpr std::array<std::string_view, 8> _devicesWithNotch{
        "iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4", "iPhone12,1", "iPhone12,3", "iPhone12,5"};

    /// Known for iOS models only, and false everywhere else.
    static bool HasNotch();
};

}  // namespace core
