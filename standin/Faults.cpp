#include "standin/Faults.h"

#include <stdexcept>

#include "standin/World.h"

namespace standin {

void Faults::Fail(const std::string& call, int times, int skip) {
    const std::lock_guard lock(m_mutex);
    m_rules[call] = {times, skip, {}};
}

void Faults::Throw(const std::string& call, std::function<void()> thrower) {
    if (!thrower) thrower = [call] { throw std::runtime_error(call + " threw"); };
    const std::lock_guard lock(m_mutex);
    m_rules[call] = {kAlways, 0, std::move(thrower)};
}

void Faults::FailNth(int n) {
    const std::lock_guard lock(m_mutex);
    m_countdown = n;
    m_struck.clear();
}

void Faults::Clear() {
    const std::lock_guard lock(m_mutex);
    m_rules.clear();
    m_countdown = 0;
}

std::string Faults::Struck() const {
    const std::lock_guard lock(m_mutex);
    return m_struck;
}

bool Faults::Fails(std::string_view call) {
    const std::lock_guard lock(m_mutex);
    if (m_countdown > 0 && --m_countdown == 0) {
        m_struck = call;
        return true;
    }
    const auto found = m_rules.find(call);
    if (found == m_rules.end()) return false;
    Rule& rule = found->second;
    if (rule.skip > 0) {
        --rule.skip;
        return false;
    }
    if (rule.times == 0) return false;
    --rule.times;
    if (rule.thrower) rule.thrower();
    return true;
}

bool Fails(std::string_view call) {
    return World::Find() && The<Faults>().Fails(call);
}

}  // namespace standin
