/*
 * Gives each object an entry in one process-wide table and lets handles test whether it still
 * lives. An entry's generation changes when its object goes, so old handles stop matching even
 * after the place is reused. Vacant entries form a linked list through `nextFree`, with index 0 as
 * its end.
 */
#include "engine/scene/object.h"

#include <vector>

#include "engine/types/type.h"

namespace engine {

/// Maps handles to objects. It is the process's rather than an engine's, so that a reference that outlives its engine
/// still tests false.
class ObjectTable {
public:
    static ObjectHandle Add(Object& object) {
        ObjectTable& table = Instance();
        std::uint32_t index = table._firstFree;
        if (index == 0) {
            index = static_cast<std::uint32_t>(table._entries.size());
            table._entries.emplace_back();
            // Growth may move the entries, and handles read them through this raw pointer.
            ObjectHandle::s_entries = table._entries.data();
        }
        // Read before the entry is overwritten. A freshly appended entry has 0 here, so the free
        // list stays empty.
        table._firstFree = table._entries[index].nextFree;
        table._entries[index] = {&object, ++table._generation, 0};
        ++table._liveCount;
        return {index, table._generation};
    }

    static void Remove(ObjectHandle handle) {
        ObjectTable& table = Instance();
        // The freed place becomes the head of the list: after removing 3 and then 5, `_firstFree`
        // is 5, entry 5 leads to 3, and the next object takes 5.
        table._entries[handle.index] = {nullptr, VACANT, std::exchange(table._firstFree, handle.index)};
        --table._liveCount;
    }

    static int LiveCount() { return Instance()._liveCount; }

    static constexpr std::uint32_t VACANT = ~0u;
    /// Entry 0 is never alive, which spares every test of a handle a branch for "unset".
    static inline ObjectHandle::Entry s_unset{nullptr, VACANT, 0};

private:
    static ObjectTable& Instance() {
        static ObjectTable table;
        return table;
    }

    std::vector<ObjectHandle::Entry> _entries{s_unset};
    std::uint32_t _firstFree = 0;
    std::uint32_t _generation = 0;
    int _liveCount = 0;
};

ObjectHandle::Entry* ObjectHandle::s_entries = &ObjectTable::s_unset;

namespace {

int g_lastInstanceId = 0;

}  // namespace

Object::Object() : _handle(ObjectTable::Add(*this)), _instanceId(++g_lastInstanceId) {}
// Runs after the destructors of derived classes, so during those the handle still tests alive.
Object::~Object() { ObjectTable::Remove(_handle); }

void Object::RestartInstanceIds() { g_lastInstanceId = 0; }
int Object::LiveCount() { return ObjectTable::LiveCount(); }

const TypeInfo& Object::PlainType() { return TypeOf<Object>(); }
const std::string& Object::Name() const { return GetType().name; }
std::string Object::ToString() const { return Name() + " (" + GetType().name + ")"; }

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = CppName(pointerType);
    name.pop_back();
    throw DeadReferenceError(wasSet ? "The " + name + " has been destroyed"
                                    : "A reference to a " + name + " is not set");
}

}  // namespace engine
