/*
 * Lends out copies of templates and takes them back. Add puts each copy into two lists, one keyed
 * by its template and one by its class, and it stays there while it is out. Take looks for an
 * available copy and, if it may, has Add make one; Recycle brings a copy back, and a copy can call
 * it for itself when it is deactivated. The state says whether a copy is free, while _handedOut
 * says whether the pool still awaits it.
 */
#include "gameplay/pool/objects_pool.h"

#include <fmt/format.h>

namespace gameplay {

namespace {

bool IsGone(const Ref<PoolableObject>& copy) { return !copy || copy->GetSceneObject().IsDoomed(); }

}  // namespace

// A limit of 0 is allowed, and then OnCreated makes no copy whatever the count: Add finds 0 >= 0
// and returns false.
void PoolDescriptor::Describe(Type<PoolDescriptor>& type) {
    type.Name("Pool.PoolDescriptor")
        .Field("pO", &PoolDescriptor::pO)
        .Field("count", &PoolDescriptor::count, AtLeast{0, "a count cannot be negative"})
        .Field("parent", &PoolDescriptor::parent)
        .Field("limit", &PoolDescriptor::limit,
               AtLeast{ObjectsPool::NO_LIMIT, "a most cannot be negative, but -1 for none"});
}

void ObjectsPool::Describe(Type<ObjectsPool>& type) {
    type.Name("Pool.ObjectsPool")
        .Base<LudexSingleton>()
        .Field("pools", &ObjectsPool::pools)
        .Field("defaultParent", &ObjectsPool::defaultParent);
}

void ObjectsPool::OnCreated() {
    for (const PoolDescriptor& descriptor : pools) {
        templateToPoolDesc[descriptor.pO] = descriptor;
        Add(descriptor.pO, descriptor.count, descriptor.limit, descriptor.parent);
    }
}

bool ObjectsPool::Add(const Ref<PoolableObject>& original, int count, int limit, const Ref<Transform>& parent) {
    Copies& copies = templateToPool[original];
    // Destroyed copies leave first, or they would use up the limit. With a limit of 10, 8 copies
    // and a count of 5, the single test passes and 13 result.
    std::erase_if(copies, IsGone);
    if (limit >= 0 && std::ssize(copies) >= limit) return false;

    Copies& ofType = hashToPool[&original->GetType()];
    std::erase_if(ofType, IsGone);
    const Ref<Transform> home = parent ? parent : defaultParent;
    for (int i = 0; i < count; ++i) {
        const Ref<PoolableObject> copy = Instantiate(original, {.parent = home});
        copy->_home = home;
        // The number is the size of the list, so names can repeat: once _0 of three copies is
        // destroyed, the next one is another _2.
        copy->GetSceneObject().SetName(fmt::format("{}_{}", original->Name(), copies.size()));
        ofType.push_back(copy);
        copies.push_back(copy);
        copy->SetState(PoolObjectState::AVAILABLE);
        ++objectsCount;
    }
    return true;
}

Ref<PoolableObject> ObjectsPool::Take(const Ref<PoolableObject>& original, bool expand, int limit) {
    if (const auto known = templateToPool.find(original); known != templateToPool.end()) {
        if (const Ref<PoolableObject> copy = HandOutFirst(known->second)) return copy;
    }
    if (!expand) return {};

    Ref<Transform> parent;
    if (const auto described = templateToPoolDesc.find(original); described != templateToPoolDesc.end()) {
        parent = described->second.parent;
        // A limit given by the caller wins over the descriptor's.
        if (limit == NO_LIMIT) limit = described->second.limit;
    }
    return Add(original, 1, limit, parent) ? Take(original, false, limit) : nullptr;
}

Ref<PoolableObject> ObjectsPool::HandOutFirst(Copies& copies) {
    const auto found = std::ranges::find_if(copies, [](const Ref<PoolableObject>& copy) {
        return copy && copy->State() == PoolObjectState::AVAILABLE && !IsGone(copy);
    });
    if (found == copies.end()) return {};
    // Held in a Ref of its own, since listeners called by SetState may change the list. The mark
    // is set before that too, so a listener that recycles the copy at once finds it handed out.
    const Ref<PoolableObject> copy = *found;
    copy->_handedOut = true;
    copy->GetTransform().SetParent(copy->_home, Keep::LOCAL_POSE);
    copy->SetState(PoolObjectState::IN_USE);
    return copy;
}

bool ObjectsPool::Recycle(Ref<PoolableObject> copy) {
    if (!copy) return false;
    // Cleared first, so that a second Recycle, even one from a listener, returns false and does
    // not move the copy again.
    const bool wasActive = std::exchange(copy->_handedOut, false);
    copy->SetState(PoolObjectState::AVAILABLE);
    if (wasActive) copy->GetTransform().SetParent(copy->_home, Keep::LOCAL_POSE);
    return wasActive;
}

void ObjectsPool::Remove(Ref<PoolableObject> copy) {
    // With the mark off, a later Recycle makes the copy available but leaves it under its present
    // parent.
    if (copy) copy->_handedOut = false;
    for (auto& entry : templateToPool) std::erase(entry.second, copy);
    for (auto& entry : hashToPool) std::erase(entry.second, copy);
}

void ObjectsPool::RemoveTemplate(const Ref<PoolableObject>& original) {
    if (Has(original)) templateToPool[original].clear();
}

ObjectsPool::Copies ObjectsPool::GetAllInUse(const Ref<PoolableObject>& original) const {
    return Has(original) ? InUse(templateToPool.at(original)) : Copies();
}

ObjectsPool::Copies ObjectsPool::InUse(const Copies& copies) {
    Copies inUse;
    std::ranges::copy_if(copies, std::back_inserter(inUse),
                         [](const auto& copy) { return copy && copy->State() == PoolObjectState::IN_USE; });
    return inUse;
}

void ObjectsPool::SetAllAvailable() { RecycleAll(AllCopies()); }

void ObjectsPool::SetAllAvailable(const Ref<PoolableObject>& original) {
    if (Has(original)) RecycleAll(templateToPool[original]);
}

// Takes the list by value, because listeners may add or remove copies while it is walked.
void ObjectsPool::RecycleAll(Copies copies) {
    for (const Ref<PoolableObject>& copy : copies) Recycle(copy);
}

ObjectsPool::Copies ObjectsPool::AllCopies() const {
    // Every copy is in the list of its type. Sorted by age, since the types are in no dependable order.
    Copies all;
    for (const auto& entry : hashToPool) all.insert(all.end(), entry.second.begin(), entry.second.end());
    std::sort(all.begin(), all.end());
    return all;
}

void ObjectsPool::Clean() {
    for (const Ref<PoolableObject>& copy : AllCopies()) {
        if (!copy) continue;
        copy->_handedOut = false;
        Destroy(copy->GetSceneObject());
    }
    objectsCount = 0;
    // The descriptors stay, so Take can refill the pool with the same parents and limits.
    hashToPool.clear();
    templateToPool.clear();
}

}  // namespace gameplay
