// Every test of a test program starts from the same global state, whatever ran before it in the
// same process: the whole program run at once (or shuffled) must pass as each test alone does.
#include "engine/platform/Prefs.hpp"

#include <gtest/gtest.h>

namespace {

class FreshGlobals : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // A fresh in-memory store: no values, no file, no pending save, no writers of a gone scene.
        maz::PreferenceStore::Global() = maz::PreferenceStore();
    }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGlobals);
    return true;
}();

} // namespace
