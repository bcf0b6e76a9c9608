#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "game/layer.h"

namespace game {

/// At most that many letters: a longer name loses its end to an ellipsis, and no space is left before it.
std::string Shortened(std::string_view name, int letters);

/// The name on the label, whole where it fits at the label's smallest size, and else shortened until it does.
void ShowFitted(Text& label, std::string_view name);

}  // namespace game
