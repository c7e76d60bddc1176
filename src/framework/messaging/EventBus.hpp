/*
 * Binds the shared bus templates to events; dispatching an event that has no subscribers simply
 * does nothing.
 */
#pragma once
#include "framework/messaging/AbstractMessage.hpp"
#include "framework/messaging/AbstractMessageBus.hpp"

namespace maz {

class EventDispatcher : public AbstractMessageDispatcher<AbstractEvent, EmptyResult> {};

class EventBus : public AbstractMessageBus<EventDispatcher> {
public:
    using AbstractMessageBus::AbstractMessageBus;
};

} // namespace maz
