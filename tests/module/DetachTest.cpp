#include "src/payments/PaymentFactory.h"
#include "tests/fixtures/HostTest.h"

namespace {

using DetachTest = HostTest;

TEST_F(DetachTest, TheLastDetachEndsTheStateUnlessTheProcessIsEnding) {
    PaymentFactory* const factory = &PaymentFactory::ThePaymentFactory();
    standin::Loader::Attach(DllMain, GetModuleResources());

    standin::Loader::Detach(DllMain);  // not the last
    EXPECT_EQ(PaymentFactory::s_pThePaymentFactory, factory);

    int processEnds = 0;  // any non-null value says so
    DllMain(GetPEXInstance(), DLL_PROCESS_DETACH, &processEnds);
    EXPECT_EQ(PaymentFactory::s_pThePaymentFactory, factory);

    standin::Loader::Attach(DllMain, GetModuleResources());
    standin::Loader::Detach(DllMain);
    EXPECT_EQ(PaymentFactory::s_pThePaymentFactory, nullptr);
    EXPECT_EQ(GetPEXInstance(), nullptr);

    standin::Loader::Attach(DllMain, GetModuleResources());  // for the fixture's detach
    EXPECT_NE(GetPEXInstance(), nullptr);
}

}  // namespace
