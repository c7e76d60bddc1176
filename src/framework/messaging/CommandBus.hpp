/*
 * Gives commands a dispatcher and a bus type of their own, so an event or query cannot be sent
 * here.
 */
#pragma once
#include "framework/messaging/AbstractMessage.hpp"
#include "framework/messaging/AbstractMessageBus.hpp"

namespace maz {

class CommandDispatcher : public AbstractMessageDispatcher<AbstractCommand, EmptyResult> {};

class CommandBus : public AbstractMessageBus<CommandDispatcher> {
public:
    using AbstractMessageBus::AbstractMessageBus;
};

} // namespace maz
