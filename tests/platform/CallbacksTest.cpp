#include "platform/host/SystemEvents.h"
#include "platform/shared/Functors.h"
#include "tests/fixtures/HostTest.h"

namespace {

struct Base {
    virtual ~Base() = default;
    virtual int Answer(int offset) const { return offset; }
    int Other(int offset) const { return -offset; }
};

struct Derived : Base {
    int Answer(int offset) const override { return 40 + offset; }
};

TEST(Functor, CallsTheOverrideAndEqualsItsTwin) {
    using Functor = CBFunctor1wRet<int, int>;
    const Derived derived;
    const Derived second;
    const Base* base = &derived;
    const Functor functor(base, &Base::Answer);
    EXPECT_EQ(functor(2), 42);
    EXPECT_EQ(functor, Functor(base, &Base::Answer));
    EXPECT_NE(functor, Functor(base, &Base::Other));
    EXPECT_NE(functor, Functor(&second, &Base::Answer));
    EXPECT_FALSE(Functor());
}

struct Ping {};

}  // namespace

ZQ_DEFINE_NOTIFICATION(Ping);

namespace {

struct Listener : CNotify<Ping> {
    explicit Listener(std::function<void()> action) : action(std::move(action)) {}
    void OnNotify(const Ping*) override {
        const auto copy = action;  // The action may destroy this listener.
        copy();
    }
    std::function<void()> action;
};

TEST(Notify, ListenersMayComeAndGoDuringDelivery) {
    std::string heard;
    std::unique_ptr<Listener> first, second, third, late;
    first = std::make_unique<Listener>([&] {
        heard += '1';
        second.reset();
        late = std::make_unique<Listener>([&] { heard += 'L'; });
    });
    second = std::make_unique<Listener>([&] { heard += '2'; });
    third = std::make_unique<Listener>([&] { heard += '3'; });
    const Ping ping;
    CNotify<Ping>::NotifyAll(&ping);
    EXPECT_EQ(heard, "13");

    third->action = [&] { first.reset(), late.reset(), third.reset(); };
    CNotify<Ping>::NotifyAll(&ping);
    EXPECT_EQ(CNotify<Ping>::s_pNotifyList, nullptr);
}

}  // namespace
