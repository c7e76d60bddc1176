#pragma once
// A subscription to a dispatcher that ends itself. Hold it as a member of the receiver: when it
// goes (reset, reassigned, or destroyed with its owner) the handler is removed. It holds the
// dispatcher's list weakly, so it is safe in either order: a subscription that outlives its
// dispatcher does nothing when it goes, and a dispatcher that goes first takes its lists with it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace maz {

class Subscription {
public:
    Subscription() = default;
    // `remove` runs at most once, when the subscription ends and its dispatcher is still there.
    Subscription(std::weak_ptr<void> dispatcherAlive, std::function<void()> remove)
        : _alive(std::move(dispatcherAlive)), _remove(std::move(remove)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept
        : _alive(std::move(o._alive)), _remove(std::exchange(o._remove, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _alive = std::move(o._alive);
            _remove = std::exchange(o._remove, {});
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Ends the subscription now.
    void Reset() {
        auto remove = std::exchange(_remove, {});
        if (remove && !_alive.expired()) remove();
        _alive.reset();
    }
    // True while the subscription is held and its dispatcher is there.
    bool Active() const { return _remove && !_alive.expired(); }

private:
    std::weak_ptr<void> _alive;
    std::function<void()> _remove;
};

// Several subscriptions ended together: `_subscriptions += dispatcher.Subscribe<E>(this, &C::On);`
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription s) {
        _list.push_back(std::move(s));
        return *this;
    }
    // Ends every subscription, last made first.
    void Clear() {
        while (!_list.empty())
            _list.pop_back();
    }
    bool Empty() const { return _list.empty(); }
    std::size_t Size() const { return _list.size(); }
    ~Subscriptions() { Clear(); }

private:
    std::vector<Subscription> _list;
};

} // namespace maz
