#pragma once

#include <map>
#include <vector>

#include "core/toolkit/singleton.h"
#include "gameplay/pool/poolable_object.h"

namespace gameplay {

/// How the pool treats one template.
struct PoolDescriptor {
    static void Describe(Type<PoolDescriptor>& type);

    Ref<PoolableObject> pO;
    /// Copies made in advance.
    int count = 0;
    Ref<Transform> parent;
    /// Negative: none.
    int limit = -1;
};

/// The one pool of projectiles, pickups and effects. A copy that comes back also returns to the parent that the pool
/// gave it, so it outlives whatever it was hung on.
class ObjectsPool : public LudexSingleton<ObjectsPool> {
public:
    using Copies = std::vector<Ref<PoolableObject>>;

    static constexpr int NO_LIMIT = -1;

    static void Describe(Type<ObjectsPool>& type);

    /// False when the template has reached `limit`. That is tested once, so a batch may end above it.
    bool Add(const Ref<PoolableObject>& original, int count, int limit = NO_LIMIT, const Ref<Transform>& parent = {});

    /// An active copy; unset when there is none and none may be made. `NO_LIMIT` leaves it to the descriptor.
    template <std::derived_from<PoolableObject> T>
    Ref<T> GetAvailable(const Ref<T>& original, bool expand = true, int limit = NO_LIMIT) {
        return static_cast<T*>(Take(original, expand, limit).Get());
    }
    /// A copy of any template whose class is exactly `T`. It never makes one.
    template <class T>
    Ref<T> GetAvailable() {
        return static_cast<T*>(HandOutFirst(hashToPool[&TypeOf<T>()]).Get());
    }

    /// Makes it available in any case. True if it had been handed out.
    bool Recycle(Ref<PoolableObject> copy);
    /// These forget copies, without destroying them.
    void Remove(Ref<PoolableObject> copy);
    void RemoveTemplate(const Ref<PoolableObject>& original);

    bool Has(const Ref<PoolableObject>& original) const { return templateToPool.contains(original); }
    Copies GetAllInUse(const Ref<PoolableObject>& original) const;
    template <class T>
    Copies GetAlInlUse() {
        return InUse(hashToPool[&TypeOf<T>()]);
    }

    void SetAllAvailable();
    void SetAllAvailable(const Ref<PoolableObject>& original);
    template <class T>
    void SetAllAvailable() {
        RecycleAll(hashToPool[&TypeOf<T>()]);
    }

    /// Destroys every copy.
    void Clean();
    /// Copies made since the last `Clean`.
    int ObjectsCount() const { return objectsCount; }

protected:
    void OnCreated() override;

private:
    Ref<PoolableObject> Take(const Ref<PoolableObject>& original, bool expand, int limit);
    Ref<PoolableObject> HandOutFirst(Copies& copies);
    void RecycleAll(Copies copies);
    Copies AllCopies() const;
    static Copies InUse(const Copies& copies);

    std::vector<PoolDescriptor> pools;
    /// For copies whose descriptor names none.
    Ref<Transform> defaultParent;

    int objectsCount = 0;
    std::map<const TypeInfo*, Copies> hashToPool;
    std::map<Ref<PoolableObject>, Copies> templateToPool;
    std::map<Ref<PoolableObject>, PoolDescriptor> templateToPoolDesc;
    // Which copies are out is marked on each copy, so that a burst of them costs no search.
};

}  // namespace gameplay
