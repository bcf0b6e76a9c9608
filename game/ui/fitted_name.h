#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "game/layer.h"

namespace game {

/// At most that many letters: a longer name loses its end to an ellipsis, and no space is left before it.
std::string Shortened(std::string_view name, int letters);

/// The name whole when `fits` takes it, and else the longest shortening of it that `fits` takes, of two letters at
/// least. `fits` is asked a few times, however long the name: each answer halves what is left to try.
std::string Fitted(std::string_view name, const std::function<bool(const std::string&)>& fits);

/// The name on the label, whole where it fits at the label's smallest size, and else shortened until it does.
void ShowFitted(Text& label, std::string_view name);

}  // namespace game
