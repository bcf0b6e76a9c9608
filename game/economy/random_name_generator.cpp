/*
 * Draws random names by moving each from the available list to the used one, while the current
 * list stays whole as the source for refills.
 */
#include "game/economy/random_name_generator.h"

#include "core/toolkit/collections.h"
#include "core/toolkit/vessor_log.h"

namespace game {

RandomNameGenerator::RandomNameGenerator(std::optional<Names> defaultNameList) {
    const Names builtIn(DefaultNameList().begin(), DefaultNameList().end());
    // This copies builtIn, which therefore stays intact for the fallback below.
    _currentNameList = std::move(defaultNameList).value_or(builtIn);
    Log::Info(std::to_string(_currentNameList.size()));
    if (_currentNameList.empty()) {
        VessorLog::LogWarning("You use an empty list, so the default one will be used");
        _currentNameList = builtIn;
    }
    _availableNames = _currentNameList;
}

std::string RandomNameGenerator::GetRandomName(bool autoClear) {
    if (_availableNames.empty()) {
        if (!autoClear) throw Error("RandomName: No available name.");
        Clear();
    }
    std::string name = ListExtension::RandomElement(_availableNames);
    // Removes only the first equal entry, so a name listed twice can be drawn twice before a
    // refill.
    _availableNames.erase(std::ranges::find(_availableNames, name));
    _usedNames.push_back(name);
    return name;
}

void RandomNameGenerator::Clear() {
    // Takes a single number from Random() as the seed, however long the list is.
    RandomGenerator shuffler(Random().Next());
    _availableNames = ListExtension::Shuffled(_currentNameList, shuffler);
    _usedNames.clear();
}

}  // namespace game
