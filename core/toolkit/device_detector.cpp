/*
 * Tells tablets from phones by the screen's physical size, and looks the device model up in a
 * fixed list of notched ones.
 */
#include "core/toolkit/device_detector.h"

#include "engine/engine.h"
#include "engine/system/app_info.h"
#include "engine/system/device.h"
#include "engine/system/screen.h"

namespace core {
namespace {

constexpr float LARGEST_PHONE_INCHES = 6.5f;

struct DetectedDevice {
    // Both sides are in pixels: at 400 dots per inch the limit is a diagonal of 2600.
    bool isTablet = Length(Screen::Size()) > LARGEST_PHONE_INCHES* Screen::Dpi();
};

}  // namespace

DeviceDetector::DEVICE_TYPE DeviceDetector::GetDeviceType() {
    return Engine::Slot<DetectedDevice>().isTablet ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
}

bool DeviceIdentifier::HasNotch() {
    return AppInfo::Platform() == "iOS" && std::ranges::count(_devicesWithNotch, Device::Model()) > 0;
}

}  // namespace core
