#pragma once
// The bases of everything that travels over the buses. A concrete message is an immutable record:
// its constructor takes every field and the fields are public and const.
#include <memory>

#include "framework/messaging/AbstractResult.hpp"

namespace maz {

class AbstractMessage {
public:
    virtual ~AbstractMessage() = default;

protected:
    AbstractMessage() = default;
    AbstractMessage(const AbstractMessage&) = default;
    AbstractMessage& operator=(const AbstractMessage&) = default;
};

// A request to do something, served by one service.
class AbstractCommand : public AbstractMessage {};

// News that something happened, heard by any number of listeners.
class AbstractEvent : public AbstractMessage {};

// A question. The answering handler stores its answer in `result`; it is the one slot of a
// message that may be written while it is dispatched, hence mutable.
class AbstractQuery : public AbstractMessage {
public:
    mutable std::shared_ptr<AbstractResult> result;
};

} // namespace maz
