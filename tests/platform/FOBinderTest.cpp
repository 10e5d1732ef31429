#include "platform/shared/FOBinder.h"

#include "platform/host/AdvisorSite.h"
#include "tests/fixtures/HostTest.h"

namespace {

using testing::ElementsAre;
using Util::TString;

struct Field {
    TString Get() const { return text; }
    HRESULT Set(const TString& value, CBFunctor0) {
        text = value;
        listeners.AdviseAll();
        return S_FALSE;
    }
    HRESULT Validate(const TString& value) { return value.IsEmpty() ? E_INVALIDARG : S_OK; }
    void Advise(CBFunctor0 listener) { listeners.Advise(listener); }
    void Unadvise(CBFunctor0 listener) { listeners.Unadvise(listener); }

    void Count() { ++changes; }
    void Receive(const void* value) { received = *static_cast<const TString*>(value); }

    TString text = "old";
    TString received;
    int changes = 0;
    CSimpleAdvisorSite listeners;
};

class FOBinderTest : public HostTest {
protected:
    Field field;
    const TString fresh = "new";
    const TString empty{};
};

TEST_F(FOBinderTest, ReadsWritesValidatesAndWatchesTheBoundValue) {
    FOBinder<TString> binder({&field, &Field::Set}, {&field, &Field::Get}, {&field, &Field::Validate},
                             {&field, &Field::Advise}, {&field, &Field::Unadvise});
    EXPECT_EQ(binder.Validate(&empty), E_INVALIDARG);

    binder.Advise({&field, &Field::Count});
    EXPECT_EQ(binder.SetVoidStar(&fresh, {}), S_FALSE);
    binder.GetVoidStar({&field, &Field::Receive});
    EXPECT_EQ(field.received, "new");

    binder.Unadvise({&field, &Field::Count});
    binder.SetVoidStar(&empty, {});
    EXPECT_EQ(field.changes, 1);
    EXPECT_TRUE(journal.Entries().empty());
}

TEST_F(FOBinderTest, WithOnlyAGetterAcceptsEverythingAndStoresNothing) {
    FOBinder<TString> binder({}, {&field, &Field::Get});
    binder.Advise({&field, &Field::Count});
    binder.Unadvise({&field, &Field::Count});
    EXPECT_EQ(binder.Validate(&empty), S_OK);
    EXPECT_EQ(binder.SetVoidStar(&fresh, {}), E_FAIL);
    EXPECT_EQ(binder.Get(), "old");
}

TEST_F(FOBinderTest, ReportsAMissingGetterAndAnUnpairedAdvise) {
    const FOBinder<TString> binder({}, {}, {}, {&field, &Field::Advise});
    EXPECT_THAT(journal.Logs(Util::LogLevel::kPrecondition),
                ElementsAre("Cannot Continue--check for bool (get) failed.",
                            "Cannot Continue--check for bool (m_advise) == bool (m_unadvise) failed."));
}

}  // namespace
