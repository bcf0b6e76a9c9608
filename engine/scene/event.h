#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

/// Logs the exception being handled, after `context`.
void LogCurrentException(std::string_view context);

/// An ordered list of listeners. `Invoke` calls the list as it stood when the call began, so listeners may add and
/// remove others, and even destroy the event. Listeners whose target is gone are skipped, and dropped in time.
/// For one that content can wire to methods, see `BindableEvent`.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice is called twice.
    void AddListener(Listener listener) {
        List& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& each) { return !each; });
        list.push_back(std::move(listener));
    }

    /// Removes the equal listener that was added last, if there is one.
    void RemoveListener(const Listener& listener) {
        if (IsEmpty()) return;
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    void RemoveAllListeners() { _list.reset(); }
    bool IsEmpty() const { return !_list || _list->empty(); }

    /// A listener that throws stops the event, and the exception reaches the caller.
    void Invoke(Args... args) const {
        if (IsEmpty()) return;
        const std::shared_ptr<const List> snapshot = _list;
        for (const Listener& listener : *snapshot) listener(args...);
    }

    /// A listener that throws is logged, and the others still run.
    void InvokeGuarded(std::string_view context, Args... args) const {
        if (IsEmpty()) return;
        const std::shared_ptr<const List> snapshot = _list;
        for (const Listener& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
                LogCurrentException(context);
            }
        }
    }

private:
    using List = std::vector<Listener>;

    /// The list is copied only when a running `Invoke` still reads it.
    List& Edit() {
        if (!_list) {
            _list = std::make_shared<List>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<List>(*_list);
        }
        return *_list;
    }

    std::shared_ptr<List> _list;
};

}  // namespace engine
