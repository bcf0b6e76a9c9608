#pragma once

#include <algorithm>
#include <vector>

#include "core/toolkit/collections.h"
#include "engine/content/data_asset.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Throws the argument error of the sets unless `index` is below `count`.
void RequireIndex(int index, int count);

/// A designer's list of the data assets of one kind. A subclass describes itself with `Base<GenericDataSet<T>>()`.
template <class T>
class GenericDataSet : public DataAsset {
public:
    static void Describe(Type<GenericDataSet>& type) {
        type.Generic("Set.GenericDataSet")
            .Field("_list", &GenericDataSet::_list, NoneUnset{"a set lists only what is there"});
    }

    int Count() const { return static_cast<int>(_list.size()); }
    const std::vector<Ref<T>>& List() const { return _list; }

    void Add(const Ref<T>& item) {
        if (std::ranges::find(_list, item) == _list.end()) _list.push_back(item);
    }
    void Remove(const Ref<T>& item) {
        if (const auto found = std::ranges::find(_list, item); found != _list.end()) _list.erase(found);
    }
    Ref<T> GetAt(int index) const {
        RequireIndex(index, Count());
        return _list[index];
    }
    Ref<T> GetRandom() const {
        if (_list.empty()) throw Error("list is empty can't get a random element");
        return ListExtension::RandomElement(_list);
    }

private:
    std::vector<Ref<T>> _list;
};

/// A data asset that belongs to a data set.
template <class T>
class ListableData : public DataAsset {
public:
    virtual Ref<GenericDataSet<T>> DataSet() const = 0;
    Ref<T> Data() { return static_cast<T*>(this); }
};

}  // namespace gameplay
