#pragma once
// Keeps, for each concrete message class, the handlers subscribed for it in subscription order,
// and hands a message to the handlers of its exact run-time class.
//
// Dispatch walks a snapshot of the list, so a handler may subscribe or unsubscribe (for any
// type, its own included) while it runs: a handler subscribed during a dispatch first hears the
// next message; one unsubscribed during a dispatch is not called again, not even by it.
//
// Subscribe returns a Subscription: keep it (usually in a `Subscriptions` member) and the handler
// is removed when it goes. Its lists live in shared state that the subscriptions see weakly, so
// the dispatcher and its subscribers may go in any order.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/messaging/MessageHandler.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

template <class T, class TResult>
class AbstractMessageDispatcher {
public:
    using MessageType = T;
    using ResultType = TResult;
    using Handler = MessageHandler<T>;

    AbstractMessageDispatcher() = default;
    AbstractMessageDispatcher(const AbstractMessageDispatcher&) = delete;
    AbstractMessageDispatcher& operator=(const AbstractMessageDispatcher&) = delete;
    virtual ~AbstractMessageDispatcher() = default;

    // Appends the handler to the list of exactly `messageClass`. No duplicate check. The handler
    // stays until the returned subscription goes or an equal handler is unsubscribed.
    [[nodiscard]] Subscription Subscribe(std::type_index messageClass, Handler messageHandler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(messageHandler), true});
        _state->mappings[messageClass].push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription(_state, [weakState, weakEntry, messageClass] {
            auto state = weakState.lock();
            auto target = weakEntry.lock();
            if (!state || !target) return;
            auto found = state->mappings.find(messageClass);
            if (found == state->mappings.end()) return;
            auto& list = found->second;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (*it == target) {
                    target->subscribed = false;
                    list.erase(it);
                    break;
                }
            }
        });
    }

    template <class TConcrete, class TObject, class TReceiver, class TArg>
    [[nodiscard]] Subscription Subscribe(TObject* receiver, void (TReceiver::*method)(const TArg&)) {
        static_assert(std::is_base_of_v<T, TConcrete>, "subscribe for a message of this bus");
        static_assert(std::is_same_v<TArg, T> || std::is_same_v<TArg, TConcrete>,
                      "the handler takes the bus's base type or the subscribed class");
        return Subscribe(std::type_index(typeid(TConcrete)), Handler::Bind(receiver, method));
    }

    // Removes the first equal entry from every list that has one.
    void Unsubscribe(const Handler& messageHandler) {
        for (auto& [type, list] : _state->mappings) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if ((*it)->handler == messageHandler) {
                    (*it)->subscribed = false;
                    list.erase(it);
                    break;
                }
            }
        }
    }

    template <class TObject, class TReceiver, class TArg>
    void Unsubscribe(TObject* receiver, void (TReceiver::*method)(const TArg&)) {
        Unsubscribe(Handler::Bind(receiver, method));
    }

    // Calls the handlers of the message's exact class in subscription order. Handlers bound to no
    // receiver are skipped. A handler that throws ends the dispatch; the error reaches the sender.
    void Handle(const T& message) {
        auto found = _state->mappings.find(std::type_index(typeid(message)));
        if (found == _state->mappings.end()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
        for (const auto& entry : snapshot) {
            if (!entry->subscribed || !entry->handler.HasReceiver()) continue;
            entry->handler(message);
        }
    }

    // Number of handlers subscribed for exactly this class.
    std::size_t HandlerCount(std::type_index messageClass) const {
        auto found = _state->mappings.find(messageClass);
        return found == _state->mappings.end() ? 0 : found->second.size();
    }

private:
    struct Entry {
        Handler handler;
        bool subscribed;
    };
    struct State {
        std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> mappings;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace maz
