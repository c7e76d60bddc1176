#pragma once
#include "framework/messaging/Subscription.hpp"
// Records the events a test listens to, as short text lines in the order they arrive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/messaging/EventBus.hpp"

namespace maz::test {

class EventLog {
public:
    explicit EventLog(EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    // Lines for event E are made by `describe`.
    template <class E>
    void Listen(std::function<std::string(const E&)> describe) {
        auto recorder = std::make_unique<Recorder<E>>();
        recorder->log = &lines;
        recorder->describe = std::move(describe);
        subs += _dispatcher.Subscribe<E>(recorder.get(), &Recorder<E>::On);
        _recorders.push_back(std::move(recorder));
    }
    // Lines for event E are just `name`.
    template <class E>
    void Listen(const std::string& name) {
        Listen<E>([name](const E&) { return name; });
    }

    std::vector<std::string> lines;

private:
    Subscriptions subs;
    struct Base {
        virtual ~Base() = default;
    };
    template <class E>
    struct Recorder : Base {
        void On(const E& e) { log->push_back(describe(e)); }
        std::vector<std::string>* log = nullptr;
        std::function<std::string(const E&)> describe;
    };

    EventDispatcher& _dispatcher;
    std::vector<std::unique_ptr<Base>> _recorders;
};

} // namespace maz::test
