// The one switch through which every fallible call of Windows and the host passes.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace standin {

// Thread-safe. A call is named as it is declared: "CTransaction::Save", "LoadLibraryA".
class Faults {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    // Lets `skip` such calls pass, then fails the next `times`.
    void Fail(const std::string& call, int times = kAlways, int skip = 0);
    // Has the call throw instead: a std::runtime_error, or whatever `thrower` throws.
    void Throw(const std::string& call, std::function<void()> thrower = {});
    // Fails the nth fallible call from now on, whichever it is; the next one is number 1.
    void FailNth(int n);
    void Clear();

    // The call that FailNth struck; empty while it has struck none.
    std::string Struck() const;

    bool Fails(std::string_view call);

private:
    struct Rule {
        int times = 0;
        int skip = 0;
        std::function<void()> thrower;
    };

    mutable std::mutex m_mutex;
    std::map<std::string, Rule, std::less<>> m_rules;
    int m_countdown = 0;
    std::string m_struck;
};

// Asked by each fallible call before it does anything. False without a World.
bool Fails(std::string_view call);

}  // namespace standin
