/*
 * Stores items by index, up to a capacity set in content. Count is one past the highest place in
 * use, gaps included, and Add appends there. Removing an item closes up the array and tells the
 * subclass, through Shift, where each later item now lies.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/content/data_asset.h"
#include "gameplay/layer.h"

namespace gameplay {

/// A runtime set of fixed capacity.
template <class T>
class GenericRuntimeArray : public DataAsset {
public:
    static void Describe(Type<GenericRuntimeArray>& type) {
        type.Generic("Set.GenericRuntimeArray").Field("_capacity", &GenericRuntimeArray::_capacity);
    }

    int Count() const { return static_cast<int>(_array.size()); }

    virtual int Add(const T& item) {
        if (Count() >= _capacity) throw RangeError(fmt::format("capacity {} has been reached", _capacity));
        AddAt(item, Count());
        return Count() - 1;
    }

    /// Places that it skips stay empty.
    virtual void AddAt(const T& item, int index) {
        if (index < 0 || index >= _capacity) {
            throw RangeError(fmt::format("index {} out of range 0 - {}", index, _capacity));
        }
        _array.reserve(_capacity);
        // With 2 items, AddAt at 5 makes Count 6; places 2 to 4 hold a default T, and the next Add
        // goes to 6.
        if (index >= Count()) _array.resize(index + 1);
        _array[index] = item;
    }

    virtual T GetAt(int index) const {
        RequireFilled(index);
        return _array[index];
    }

    /// -1 if it is not there.
    virtual int GetIndex(const T& item) const {
        const auto found = std::ranges::find(_array, item);
        return found == _array.end() ? -1 : static_cast<int>(found - _array.begin());
    }

    virtual void RemoteAt(int index) {
        RequireFilled(index);
        _array.erase(_array.begin() + index);
        // Runs after the erase, so the indexes already hold: taking 1 out of four items reports
        // the former 2 and 3 as 1 and 2.
        for (int i = index; i < Count(); ++i) Shift(_array[i], i);
    }

    virtual void Remove(const T& item) {
        if (const int index = GetIndex(item); index >= 0) RemoteAt(index);
    }

protected:
    // The item may be a blank one from a gap that AddAt left.
    virtual void Shift(const T& item, int newIndex) = 0;

private:
    void RequireFilled(int index) const {
        if (index < 0 || index >= Count()) throw ArgumentError(fmt::format("index not found {}", index));
    }

    int _capacity = 1000;
    std::vector<T> _array;
};

}  // namespace gameplay
