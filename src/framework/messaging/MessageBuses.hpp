#pragma once
// One dispatcher and one bus of each kind, made in this order: command dispatcher, command bus,
// event dispatcher, event bus, query dispatcher, query bus (member order is construction order).
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/QueryBus.hpp"

namespace maz {

struct MessageBuses {
    MessageBuses() = default;
    MessageBuses(const MessageBuses&) = delete;
    MessageBuses& operator=(const MessageBuses&) = delete;

    CommandDispatcher commandDispatcher;
    CommandBus commandBus{commandDispatcher};
    EventDispatcher eventDispatcher;
    EventBus eventBus{eventDispatcher};
    QueryDispatcher queryDispatcher;
    QueryBus queryBus{queryDispatcher};
};

} // namespace maz
