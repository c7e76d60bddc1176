/*
 * Declares the event that announces a home field's state change by id.
 */
#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct HomeFieldStateChangedEvent : AbstractEvent {
    explicit HomeFieldStateChangedEvent(int id) : fieldId(id) {}
    const int fieldId;
};

} // namespace maz
