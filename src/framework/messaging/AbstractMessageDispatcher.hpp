#pragma once
// Keeps, for each concrete message class, the handlers subscribed for it in subscription order,
// and hands a message to the handlers of its exact run-time class.
//
// Dispatch walks a snapshot of the list, so a handler may subscribe or unsubscribe (for any
// type, its own included) while it runs: a handler subscribed during a dispatch first hears the
// next message; one unsubscribed during a dispatch is not called again, not even by it.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/messaging/MessageHandler.hpp"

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

    // Appends the handler to the list of exactly `messageClass`. No duplicate check.
    void Subscribe(std::type_index messageClass, Handler messageHandler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(messageHandler), true});
        _messageHandlerMappings[messageClass].push_back(std::move(entry));
    }

    template <class TConcrete, class TObject, class TReceiver, class TArg>
    void Subscribe(TObject* receiver, void (TReceiver::*method)(const TArg&)) {
        static_assert(std::is_base_of_v<T, TConcrete>, "subscribe for a message of this bus");
        static_assert(std::is_same_v<TArg, T> || std::is_same_v<TArg, TConcrete>,
                      "the handler takes the bus's base type or the subscribed class");
        Subscribe(std::type_index(typeid(TConcrete)), Handler::Bind(receiver, method));
    }

    // Removes the first equal entry from every list that has one.
    void Unsubscribe(const Handler& messageHandler) {
        for (auto& [type, list] : _messageHandlerMappings) {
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
        auto found = _messageHandlerMappings.find(std::type_index(typeid(message)));
        if (found == _messageHandlerMappings.end()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = found->second;
        for (const auto& entry : snapshot) {
            if (!entry->subscribed || !entry->handler.HasReceiver()) continue;
            entry->handler(message);
        }
    }

    // Number of handlers subscribed for exactly this class.
    std::size_t HandlerCount(std::type_index messageClass) const {
        auto found = _messageHandlerMappings.find(messageClass);
        return found == _messageHandlerMappings.end() ? 0 : found->second.size();
    }

private:
    struct Entry {
        Handler handler;
        bool subscribed;
    };
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Entry>>> _messageHandlerMappings;
};

} // namespace maz
