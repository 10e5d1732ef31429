#include "src/support/UsageTracking.h"

#include "tests/fixtures/HostTest.h"

namespace {

using UsageTrackingTest = HostTest;

std::string FailureOfTracking() {
    try {
        TrackUsageEvent(UsageEvent::kPayments, "Feature=Test");
    } catch (std::exception* failure) {
        return failure->what();
    }
    return "";
}

TEST_F(UsageTrackingTest, TheProxyAsksItsFactoryUntilItIsBound) {
    faults.Fail("Util::FactoryRegistrar::GetFactory", 1);
    faults.Fail("Util::Factory::Create", 1);
    EXPECT_EQ(FailureOfTracking(), "Tracking_FunctionsInterface -- Internal Factory Error");
    EXPECT_EQ(FailureOfTracking(),
              "Tracking_FunctionsInterface -- Invalid output from client Factory method");
    EXPECT_EQ(FailureOfTracking(), "");

    faults.Fail("Util::FactoryRegistrar::GetFactory");
    EXPECT_EQ(FailureOfTracking(), "");
    EXPECT_THAT(journal.Texts(standin::Journal::kUsage, 241),
                testing::ElementsAre("Feature=Test", "Feature=Test"));
}

}  // namespace
