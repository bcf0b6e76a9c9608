#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/layer.h"

namespace game {

/// Draws nicknames, and repeats no entry of its list until all have been drawn.
class RandomNameGenerator {
public:
    using Names = std::vector<std::string>;

    static std::span<const std::string_view> DefaultNameList();

    /// Without a list, or with an empty one, it takes the default.
    explicit RandomNameGenerator(std::optional<Names> defaultNameList = {});

    /// Once the names are used up it starts over with `autoClear`, and throws without.
    std::string GetRandomName(bool autoClear);
    /// Makes every name available again.
    void Clear();

    const Names& CurrentNameList() const { return _currentNameList; }
    const Names& AvailableNames() const { return _availableNames; }
    const Names& UsedNames() const { return _usedNames; }

private:
    Names _currentNameList;
    Names _availableNames;
    Names _usedNames;
};

}  // namespace game
