#pragma once
// Questions whose answer comes back to the asker. When several handlers answer, the last one's
// answer stands; a query nobody answered yields an empty result.
#include <memory>

#include "framework/messaging/AbstractMessage.hpp"
#include "framework/messaging/AbstractMessageBus.hpp"

namespace maz {

class QueryDispatcher : public AbstractMessageDispatcher<AbstractQuery, AbstractQueryResult> {
public:
    template <class TResult>
    void HandleQuery(const AbstractQuery& query) {
        Handle(query);
    }
};

class QueryBus : public AbstractMessageBus<QueryDispatcher> {
public:
    explicit QueryBus(QueryDispatcher& queryDispatcher)
        : AbstractMessageBus(queryDispatcher), _queryDispatcher(queryDispatcher) {}

    // The query's answer when it is a TResult (or derived from it); empty otherwise.
    template <class TResult>
    std::shared_ptr<TResult> Query(const AbstractQuery& query) {
        _queryDispatcher.HandleQuery<TResult>(query);
        return std::dynamic_pointer_cast<TResult>(query.result);
    }

private:
    QueryDispatcher& _queryDispatcher;
};

} // namespace maz
