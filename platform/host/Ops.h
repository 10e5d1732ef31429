// HostRuntime: the host's log and assertions. Callable from any thread.
#pragma once

#include <cstdarg>

#include "platform/windows/Types.h"

namespace Util {

class Status;

enum class LogLevel { kInfo = 0, kTrace = 1, kWarning = 3, kError = 4, kSevere = 5, kPrecondition = 6 };
enum class LogEvent { kDiagnostic = 5, kProgress = 6, kRefund = 12 };

struct SourceContext {
    const char* file;
    int line;
    const char* function;
    const char* signature;
};

#define ZQ_HERE (::Util::SourceContext{__FILE__, __LINE__, __func__, __PRETTY_FUNCTION__})

class Ops {
public:
    // Records a false condition and returns the condition. It never aborts.
    bool Verify(bool condition, const char* expression, const SourceContext& where);

    // Writes one line of the log.
    class MessageFunctor {
    public:
        MessageFunctor(Ops& ops, LogLevel level, LogEvent event, const SourceContext& where);
        void operator()(const char* format, ...) const ZQ_PRINTF(2, 3);

    private:
        LogLevel m_level;
    };

    // An assertion with a formatted message.
    class AssertFunctor {
    public:
        AssertFunctor(Ops& ops, LogLevel severity, const SourceContext& where);
        void ProcessAssertMessage(bool fires, const char* format, va_list arguments) ZQ_PRINTF(3, 0);

    private:
        LogLevel m_severity;
    };
};

Ops& GetOps();

// Reports the failures of one operation in the host's way.
class LocalOps {
public:
    explicit LocalOps(const SourceContext& where) : m_where(where) {}
    void ReportStatus(const Status& status, int line) const;

private:
    SourceContext m_where;
};

}  // namespace Util
