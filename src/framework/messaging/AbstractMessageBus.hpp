#pragma once
// A bus hands each message to its dispatcher; delivery is synchronous.
#include "framework/messaging/AbstractMessageDispatcher.hpp"

namespace maz {

template <class TDispatcher>
class AbstractMessageBus {
public:
    using MessageType = typename TDispatcher::MessageType;

    explicit AbstractMessageBus(TDispatcher& messageDispatcher) : _messageDispatcher(messageDispatcher) {}
    AbstractMessageBus(const AbstractMessageBus&) = delete;
    AbstractMessageBus& operator=(const AbstractMessageBus&) = delete;

    void Dispatch(const MessageType& message) { _messageDispatcher.Handle(message); }

    // Services subscribe through it.
    TDispatcher& Dispatcher() { return _messageDispatcher; }

protected:
    TDispatcher& _messageDispatcher;
};

} // namespace maz
