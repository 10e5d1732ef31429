/*
 * Turns the host's checks, log lines and assertions into Journal entries. All of them pass through
 * Record, and execution goes on afterwards.
 */
#include "platform/host/Ops.h"

#include "platform/host/Status.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"

using standin::Journal;

namespace Util {
namespace {

void Record(Journal::Entry entry) {
    // Without a World the entry is dropped, so code that runs before or after one may still log.
    if (standin::World::Find()) standin::The<Journal>().Add(std::move(entry));
}

}  // namespace

Ops& GetOps() {
    // Built on first use, so static initialisers elsewhere can call this in any order.
    static Ops ops;
    return ops;
}

bool Ops::Verify(bool condition, const char* expression, const SourceContext& where) {
    // The null test matters because a std::string cannot be made from a null pointer.
    if (!condition) Record({Journal::kAssertion, expression, 0, where.signature ? where.signature : ""});
    return condition;
}

Ops::MessageFunctor::MessageFunctor(Ops& /*ops*/, LogLevel level, LogEvent /*event*/,
                                    const SourceContext& /*where*/)
    : m_level(level) {}

void Ops::MessageFunctor::operator()(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    Record({Journal::kLog, standin::VPrintf(format, arguments), static_cast<int>(m_level)});
    va_end(arguments);
}

Ops::AssertFunctor::AssertFunctor(Ops& /*ops*/, LogLevel severity, const SourceContext& /*where*/)
    : m_severity(severity) {}

// The caller starts and ends the argument list; it is read only when the assertion fires.
void Ops::AssertFunctor::ProcessAssertMessage(bool fires, const char* format, va_list arguments) {
    if (fires)
        Record({Journal::kAssertion, standin::VPrintf(format, arguments), static_cast<int>(m_severity)});
}

void LocalOps::ReportStatus(const Status& status, int line) const {
    if (status.Succeeded()) return;
    Record({Journal::kLog,
            standin::Printf("%s, line %d: %s", m_where.function, line, status.GetFormatStr().c_str()),
            static_cast<int>(LogLevel::kError)});
}

}  // namespace Util
