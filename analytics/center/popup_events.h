/*
 * Reports pop-ups by name and location, with a shorthand that fixes the name to "rating".
 */
#pragma once

#include <string>

#include "analytics/layer.h"

namespace analytics {

/// Pop-ups shown.
class PopupEvents {
public:
    static void ShowPopup(const std::string& name, const std::string& location);
    static void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
};

}  // namespace analytics
