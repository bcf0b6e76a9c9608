#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/layer.h"
#include "engine/math/random.h"
#include "engine/system/error.h"

namespace core {

/// Picks among items, each as often as its weight says.
template <class T>
class WeightedRandomizer {
public:
    struct Entry {
        double Weight = 0;
        T Item{};
    };

    WeightedRandomizer() = default;
    WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
    explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

    void Add(double weight, T item) { Add({weight, std::move(item)}); }
    void Add(Entry entry) { _pool.push_back(std::move(entry)); }
    void AddRange(std::span<const Entry> entries) { _pool.insert(_pool.end(), entries.begin(), entries.end()); }

    float GetWeightsSum() const {
        double sum = 0;
        for (const Entry& entry : _pool) sum += entry.Weight;
        return static_cast<float>(sum);
    }
    /// Makes the weights add up to 1, unless they add up to 0.
    void Normalize() {
        const float sum = GetWeightsSum();
        if (sum == 0) return;
        for (Entry& entry : _pool) entry.Weight /= sum;
    }

    double RandomDice(RandomGenerator& random = Random()) const { return random.Range(0.0f, GetWeightsSum()); }
    const T& RandomElement(RandomGenerator& random = Random()) const {
        if (_pool.empty()) throw InvalidOperationError("Cannot call next on a empty pool !");
        double dice = RandomDice(random);
        for (const Entry& entry : _pool) {
            if (dice < entry.Weight) return entry.Item;
            dice -= entry.Weight;
        }
        return _pool.back().Item;
    }

    auto begin() const { return _pool.begin(); }
    auto end() const { return _pool.end(); }

private:
    std::vector<Entry> _pool;
};

/// A bag that is drawn empty before it is refilled. The element that ended one cycle sits out the next, so that
/// nothing comes twice in a row.
template <class T>
class Shuffler {
public:
    /// Without a generator of its own it draws from the engine's.
    explicit Shuffler(std::optional<RandomGenerator> random = {}) : _random(random) {}
    explicit Shuffler(std::vector<T> allItems, std::optional<RandomGenerator> random = {})
        : _allItems(std::move(allItems)), _random(random) {}

    void SetRandom(std::optional<RandomGenerator> random) {
        if (random) _random = random;
    }
    /// For every cycle from the next on.
    void Add(T element) { _allItems.push_back(std::move(element)); }
    /// For this cycle only.
    void AddRange(std::span<const T> values) { _pool.insert(_pool.end(), values.begin(), values.end()); }

    const std::vector<T>& GetAllPossibleValues() const { return _allItems; }
    int PoolCount() const { return static_cast<int>(_pool.size()); }
    bool IsPoolEmpty() const { return _pool.empty(); }

    T GetNext() { return GetNext(Source()); }
    T GetNext(RandomGenerator& random) {
        if (_pool.empty()) PopulatePool();
        return PopRandomElement(random);
    }
    /// Draws the rest of this cycle, or a whole new one.
    std::vector<T> DrawCycle() {
        if (_pool.empty()) PopulatePool();
        std::vector<T> drawn;
        while (!_pool.empty()) drawn.push_back(PopRandomElement(Source()));
        return drawn;
    }

private:
    RandomGenerator& Source() { return _random ? *_random : Random(); }

    void PopulatePool() {
        _pool = _allItems;
        if (_pool.size() <= 1 || !_last) return;
        if (const auto found = std::find(_pool.begin(), _pool.end(), *_last); found != _pool.end()) _pool.erase(found);
        _last.reset();
    }

    T PopRandomElement(RandomGenerator& random) {
        if (_pool.empty()) throw ArgumentError("List of elements is empty !");
        const auto position = _pool.begin() + random.Range(0, PoolCount());
        T element = std::move(*position);
        _pool.erase(position);
        if (_pool.empty()) _last = element;
        return element;
    }

    std::vector<T> _allItems;
    std::vector<T> _pool;
    std::optional<T> _last;
    std::optional<RandomGenerator> _random;
};

}  // namespace core
