#include "src/support/ProcessState.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_ended;

// Keeps a value of its own and says when it ends.
struct Piece {
    ~Piece() { g_ended.push_back(name.empty() ? "(new)" : name); }
    std::string name;
    int uses = 0;
};

ProcessState<Piece> s_older;
ProcessState<Piece> s_newer;

struct Singleton {
    static Singleton* s_instance;
    static inline int alive = 0;
    Singleton() { ++alive; }
    ~Singleton() { --alive; }
};
Singleton* Singleton::s_instance = nullptr;
ProcessSingleton<Singleton, Singleton::s_instance> s_singletonEnd;

TEST(ProcessStateTest, EndingMakesEachValueNewAndEndsTheNewestFirst) {
    s_older->name = "older";
    s_newer->name = "newer";
    ++s_newer->uses;
    g_ended.clear();

    ProcessStatePiece::EndAll();

    EXPECT_THAT(g_ended, testing::ElementsAre("newer", "older"));
    EXPECT_EQ(s_older->name, "");
    EXPECT_EQ(s_newer->uses, 0);
}

TEST(ProcessStateTest, AFunctionsPieceEndsToo) {
    const auto counter = []() -> int {
        static ProcessState<int> calls;
        return ++*calls;
    };
    counter();
    EXPECT_EQ(counter(), 2);
    ProcessStatePiece::EndAll();
    EXPECT_EQ(counter(), 1);
}

TEST(ProcessStateTest, EndingASingletonDeletesItAndNullsItsPointer) {
    Singleton::s_instance = new Singleton;
    ProcessStatePiece::EndAll();
    EXPECT_EQ(Singleton::s_instance, nullptr);
    EXPECT_EQ(Singleton::alive, 0);
    ProcessStatePiece::EndAll();  // none to end
    EXPECT_EQ(Singleton::alive, 0);
}

}  // namespace
