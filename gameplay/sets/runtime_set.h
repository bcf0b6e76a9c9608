#pragma once

#include "gameplay/sets/data_set.h"

namespace gameplay {

/// The live things of one kind in a match, in the order in which they joined. `T` is a `Ref` or a shared record.
template <class T>
class GenericRuntimeSet : public DataAsset {
public:
    /// Its index, or -1 if it is there already.
    virtual int Add(const T& item) {
        if (std::ranges::find(_list, item) != _list.end()) return -1;
        _list.push_back(item);
        return Count() - 1;
    }

    virtual void Remove(const T& item) {
        const auto found = std::ranges::find(_list, item);
        if (found == _list.end()) return;
        const auto index = static_cast<int>(found - _list.begin());
        _list.erase(found);
        for (int i = index; i < Count(); ++i) Shift(_list[i], i);
    }

    /// Tells nobody: it is for when all the items are being discarded.
    void Clear() { _list.clear(); }

    int Count() const { return static_cast<int>(_list.size()); }
    /// Walk it by index, or walk a copy, if what you do may add or remove.
    const std::vector<T>& List() const { return _list; }
    T GetAt(int index) const {
        RequireIndex(index, Count());
        return _list[index];
    }

protected:
    /// A removal has moved `item` down to `newIndex`.
    virtual void Shift(const T& /*item*/, int /*newIndex*/) {}

private:
    std::vector<T> _list;
};

}  // namespace gameplay
