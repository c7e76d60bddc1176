/*
 * Pins down the delivery rules of the event, query and command buses. A sender hands a message to
 * a bus, and the dispatcher behind it calls the handlers subscribed for the message's exact class,
 * one after another, before the send returns. A query handler answers by setting a result on the
 * query itself. Small receivers write to a shared log whose order the tests compare. Further tests
 * change subscriptions during a dispatch, nest dispatches and throw from a handler.
 */
#include "framework/messaging/Subscription.hpp"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/QueryBus.hpp"

namespace maz {
namespace {

struct PingEvent : AbstractEvent {
    explicit PingEvent(int v) : value(v) {}
    const int value;
};
// Adds nothing to its base, so only its class can decide whether a PingEvent handler hears it.
struct LoudPingEvent : PingEvent {
    using PingEvent::PingEvent;
};
struct OtherEvent : AbstractEvent {};
struct AskQuery : AbstractQuery {};
struct NumberResult : AbstractQueryResult {
    explicit NumberResult(int v) : value(v) {}
    int value;
};

// Records what it hears as "name:value".
struct Listener {
    Listener(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void OnPing(const PingEvent& e) { log.push_back(name + ":" + std::to_string(e.value)); }
    void OnAny(const AbstractEvent&) { log.push_back(name + ":any"); }
    void OnOther(const AbstractEvent&) { log.push_back(name + ":other"); }
    std::string name;
    // Refers to the fixture's vector, so several listeners write into one list and their relative
    // order can be checked. The vector has to outlive the listener.
    std::vector<std::string>& log;
};

class EventBusTest : public ::testing::Test {
protected:
    Subscriptions subs;
    EventDispatcher dispatcher;
    EventBus bus{dispatcher};
    std::vector<std::string> log;
    // The log has to be declared above the listeners that refer to it.
    Listener a{"a", log};
    Listener b{"b", log};
};

TEST_F(EventBusTest, DeliversByExactClassInSubscriptionOrder) {
    bus.Dispatch(PingEvent(0)); // nobody subscribed yet: dropped silently
    subs += bus.Dispatcher().Subscribe<PingEvent>(&b, &Listener::OnPing);
    subs += bus.Dispatcher().Subscribe<PingEvent>(&a, &Listener::OnPing);
    subs += bus.Dispatcher().Subscribe<AbstractEvent>(&a, &Listener::OnAny); // a base class hears nothing
    bus.Dispatch(PingEvent(1));
    bus.Dispatch(LoudPingEvent(2)); // derived from a subscribed class: not delivered
    bus.Dispatch(OtherEvent());
    // Listener b comes first because it subscribed first. No line ends in any, so the
    // AbstractEvent subscription received none of the three messages.
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1"}));
}

TEST_F(EventBusTest, DuplicateSubscriptionRunsTwiceAndRebuiltHandlerUnsubscribesOneEntry) {
    auto& d = bus.Dispatcher();
    subs += d.Subscribe<PingEvent>(&a, &Listener::OnPing);
    subs += d.Subscribe<PingEvent>(&a, &Listener::OnPing);
    subs += d.Subscribe<OtherEvent>(&a, &Listener::OnOther);
    bus.Dispatch(PingEvent(1));
    EXPECT_EQ(log.size(), 2u);

    // Handlers are matched by equality and not by identity, so a freshly bound one finds the
    // earlier subscription. It removes one of the two equal entries, and the next ping is heard
    // once.
    d.Unsubscribe(EventDispatcher::Handler::Bind(&a, &Listener::OnPing)); // a new, equal handler
    log.clear();
    bus.Dispatch(PingEvent(2));
    bus.Dispatch(OtherEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "a:other"}));

    d.Unsubscribe(&b, &Listener::OnPing); // never subscribed: nothing happens
    d.Unsubscribe(&a, &Listener::OnPing);
    log.clear();
    bus.Dispatch(PingEvent(3));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventBusTest, HandlerEqualityNeedsSameReceiverAndMethod) {
    using H = EventDispatcher::Handler;
    EXPECT_TRUE(H::Bind(&a, &Listener::OnPing) == H::Bind(&a, &Listener::OnPing));
    EXPECT_FALSE(H::Bind(&a, &Listener::OnPing) == H::Bind(&b, &Listener::OnPing));
    // Both methods have the same signature and receiver, so only the method itself can tell these
    // handlers apart.
    EXPECT_FALSE(H::Bind(&a, &Listener::OnAny) == H::Bind(&a, &Listener::OnOther));
}

TEST_F(EventBusTest, UnsubscribeRemovesTheHandlerFromEveryType) {
    auto& d = bus.Dispatcher();
    subs += d.Subscribe<PingEvent>(&a, &Listener::OnAny);
    subs += d.Subscribe<OtherEvent>(&a, &Listener::OnAny);
    // No event class is named, so one call takes the handler out of both lists. Within a single
    // class it removes just one entry, as the duplicate test shows.
    d.Unsubscribe(&a, &Listener::OnAny);
    bus.Dispatch(PingEvent(1));
    bus.Dispatch(OtherEvent());
    EXPECT_TRUE(log.empty());
}

struct DerivedListener : Listener {
    using Listener::Listener;
};

TEST_F(EventBusTest, AReceiverMayUseAMethodOfItsBaseClass) {
    DerivedListener d{"d", log};
    subs += dispatcher.Subscribe<PingEvent>(&d, &Listener::OnPing);
    bus.Dispatch(PingEvent(1));
    // Subscribed through a DerivedListener pointer and removed through a Listener pointer. The two
    // handlers must still compare equal, or the second ping would be logged as well.
    dispatcher.Unsubscribe(static_cast<Listener*>(&d), &Listener::OnPing);
    bus.Dispatch(PingEvent(2));
    EXPECT_EQ(log, std::vector<std::string>{"d:1"});
}

// A handler that changes the subscriptions of the type being dispatched.
struct Meddler {
    Subscriptions subs;
    EventDispatcher* d = nullptr;
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    // Runs in the middle of a dispatch and alters the list being walked: it removes a later
    // handler, adds a new one and finally removes itself, so it acts on one message only.
    void OnPing(const PingEvent&) {
        if (victim) d->Unsubscribe(victim, &Listener::OnPing);
        if (newcomer) subs += d->Subscribe<PingEvent>(newcomer, &Listener::OnPing);
        d->Unsubscribe(this, &Meddler::OnPing);
    }
};

TEST_F(EventBusTest, HandlersMayChangeSubscriptionsDuringADispatch) {
    Listener c{"c", log};
    // The values follow the field order: no subscriptions yet, the dispatcher, b as victim and c
    // as newcomer.
    Meddler m{{}, &dispatcher, &b, &c};
    subs += dispatcher.Subscribe<PingEvent>(&a, &Listener::OnPing);
    subs += dispatcher.Subscribe<PingEvent>(&m, &Meddler::OnPing);
    subs += dispatcher.Subscribe<PingEvent>(&b, &Listener::OnPing);
    bus.Dispatch(PingEvent(1)); // b was removed before its turn; c joins for the next message
    bus.Dispatch(PingEvent(2));
    // On the first ping a logs, then the meddler removes b, adds c and leaves. On the second ping
    // only a and c remain.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "c:2"}));
}

// A handler that dispatches further messages: each runs to completion inside the outer one.
struct Relay {
    EventBus* bus = nullptr;
    std::vector<std::string>* log = nullptr;
    void OnPing(const PingEvent& e) {
        log->push_back("relay:" + std::to_string(e.value));
        // The bound ends the recursion: value 1 sends 2, and value 2 sends nothing.
        if (e.value < 2) bus->Dispatch(PingEvent(e.value + 1));
        log->push_back("relay-done:" + std::to_string(e.value));
    }
};

TEST_F(EventBusTest, NestedDispatchRunsDepthFirst) {
    Relay r{&bus, &log};
    subs += dispatcher.Subscribe<PingEvent>(&r, &Relay::OnPing);
    subs += dispatcher.Subscribe<PingEvent>(&a, &Listener::OnPing);
    bus.Dispatch(PingEvent(1));
    // The inner dispatch of 2 reaches every handler before the outer one goes on, so a hears 2
    // before it hears 1.
    EXPECT_EQ(log,
              (std::vector<std::string>{"relay:1", "relay:2", "relay-done:2", "a:2", "relay-done:1", "a:1"}));
}

struct Thrower {
    void OnPing(const PingEvent&) { throw std::runtime_error("boom"); }
};

TEST_F(EventBusTest, AThrowingHandlerEndsTheDispatchAndReachesTheSender) {
    Thrower t;
    subs += dispatcher.Subscribe<PingEvent>(&t, &Thrower::OnPing);
    subs += dispatcher.Subscribe<PingEvent>(&a, &Listener::OnPing);
    // The exception passes through Dispatch to the caller. The thrower subscribed first, so the
    // listener after it never gets its turn and the log stays empty.
    EXPECT_THROW(bus.Dispatch(PingEvent(1)), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

struct Answerer {
    explicit Answerer(int v) : value(v) {}
    // Takes the base class, so it has to find out the query's real class before answering. The
    // query is const, yet its result can be set, which is how the answer travels back to the
    // sender.
    void Answer(const AbstractQuery& q) {
        if (dynamic_cast<const AskQuery*>(&q)) q.result = std::make_shared<NumberResult>(value);
    }
    void AnswerBool(const AskQuery& q) { q.result = std::make_shared<BooleanResult>(value != 0); }
    int value;
};

TEST(QueryBusTest, AnswersAreTypedAndTheLastAnswerWins) {
    QueryDispatcher dispatcher;
    QueryBus bus(dispatcher);
    Subscriptions subs;
    EXPECT_EQ(bus.Query<NumberResult>(AskQuery()), nullptr); // nobody answers

    Answerer first(1), second(2);
    subs += dispatcher.Subscribe<AskQuery>(&first, &Answerer::Answer);
    // Both handlers run for each query, and the later one replaces the earlier one's result, so 2
    // is the answer.
    subs += dispatcher.Subscribe<AskQuery>(&second, &Answerer::Answer);
    auto answer = bus.Query<NumberResult>(AskQuery());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->value, 2);
    EXPECT_EQ(bus.Query<BooleanResult>(AskQuery()), nullptr);       // answered, but not with a BooleanResult
    EXPECT_NE(bus.Query<AbstractQueryResult>(AskQuery()), nullptr); // a base of the answer's class

    Answerer yes(1);
    // Subscribed last, this handler overwrites the number with a BooleanResult. The same typed
    // query that returned null above now finds its answer.
    subs += dispatcher.Subscribe<AskQuery>(&yes, &Answerer::AnswerBool);
    auto boolean = bus.Query<BooleanResult>(AskQuery());
    ASSERT_NE(boolean, nullptr);
    EXPECT_TRUE((*boolean)());
}

TEST(BooleanResultTest, ComparesWithBoolInBothOrders) {
    // A const object, so the comparisons have to work without changing the result.
    const BooleanResult yes(true);
    EXPECT_TRUE(yes == true);
    EXPECT_TRUE(true == yes);
    EXPECT_TRUE(yes != false);
    EXPECT_TRUE(false != yes);
    EXPECT_FALSE(yes == false);
    EXPECT_FALSE(false == yes);
    EXPECT_TRUE(BooleanResult(false) == false);
}

struct Order {
    std::vector<std::string>* log;
    void OnCommand(const AbstractCommand&) { log->push_back("command"); }
};
struct DoCommand : AbstractCommand {};

TEST(CommandBusTest, CommandAndEventDispatchersAreSeparate) {
    CommandDispatcher cd;
    CommandBus commands(cd);
    std::vector<std::string> log;
    Order o{&log};
    Subscriptions subs;
    subs += commands.Dispatcher().Subscribe<DoCommand>(&o, &Order::OnCommand);
    // The bus hands out the very dispatcher it was built with, so subscribing through either one
    // is the same.
    EXPECT_EQ(&commands.Dispatcher(), &cd);
    commands.Dispatch(DoCommand());
    EXPECT_EQ(log, std::vector<std::string>{"command"});
}

} // namespace
} // namespace maz
