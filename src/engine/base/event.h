#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps a handler subscribed to an event for as long as it lives. Either may outlive the other.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> subscribed) : subscribed(std::move(subscribed)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            subscribed = std::move(other.subscribed);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto flag = subscribed.lock()) *flag = false;
        subscribed.reset();
    }

    explicit operator bool() const {
        auto flag = subscribed.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<bool> subscribed;
};

/// Subscriptions that end together: `subscriptions += event.Subscribe(...)`, later `subscriptions.Clear()`.
class Subscriptions {
public:
    void operator+=(Subscription token) { tokens.push_back(std::move(token)); }
    void Clear() { tokens.clear(); }

private:
    std::vector<Subscription> tokens;
};

/// A list of handlers, called in the order they were added. For one thread only.
///
/// A handler may subscribe, unsubscribe, raise the event again or destroy it. Handlers added during a dispatch wait
/// for the next one; handlers removed during a dispatch are not called any more. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    Subscription Subscribe(Handler handler) {
        auto slot = Append(std::move(handler));
        return Subscription(std::shared_ptr<bool>(slot, &slot->Subscribed));
    }

    /// Adds a handler that stays until `Clear`. Only for handlers whose captures outlive the event.
    void Add(Handler handler) { Append(std::move(handler)); }

    void Clear() {
        if (!slots) return;
        for (const auto& slot : *slots) slot->Subscribed = false;
        slots.reset();
    }

    bool Empty() const {
        if (!slots) return true;
        for (const auto& slot : *slots) {
            if (slot->Subscribed) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        const auto snapshot = slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->Subscribed) slot->Call(args...);
        }
    }

private:
    struct Slot {
        Handler Call;
        bool Subscribed = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // A running dispatch holds the old list, so a change always makes a new one.
    std::shared_ptr<Slot> Append(Handler handler) {
        auto next = std::make_shared<Slots>();
        if (slots) {
            for (const auto& slot : *slots) {
                if (slot->Subscribed) next->push_back(slot);
            }
        }
        next->push_back(std::make_shared<Slot>());
        next->back()->Call = std::move(handler);
        slots = next;
        return next->back();
    }

    std::shared_ptr<const Slots> slots;
};

}  // namespace Engine
