#include "maze/ClassEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maz;

// A listener removed by an earlier listener during a raise is not called by that raise, and one
// added during it first hears the next raise.
TEST(ClassEventTest, ListenersRemovedDuringARaiseAreNotCalledAndNewOnesWaitForTheNext) {
    ClassEvent<int> event;
    std::vector<std::string> log;
    int victim = 0;
    int remover = event.Add([&](int v) {
        log.push_back("remover:" + std::to_string(v));
        event.Remove(victim);
        event.Add([&](int w) { log.push_back("late:" + std::to_string(w)); });
    });
    victim = event.Add([&](int v) { log.push_back("victim:" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(log, std::vector<std::string>{"remover:1"});
    event.Remove(remover);
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, std::vector<std::string>{"late:2"});
}
