// One-line logging and assertions. Never pass a card number or track data to any of them.
#pragma once

#include "platform/host/Ops.h"
#include "platform/shared/Assertions.h"

#define ZQ_LOG(level, event, ...)                                                                   \
    ::Util::Ops::MessageFunctor(::Util::GetOps(), ::Util::LogLevel::level, ::Util::LogEvent::event, \
                                ZQ_HERE)(__VA_ARGS__)

#define ZQ_LOG_INFO(...) ZQ_LOG(kInfo, kProgress, __VA_ARGS__)
#define ZQ_LOG_TRACE(...) ZQ_LOG(kTrace, kDiagnostic, __VA_ARGS__)
#define ZQ_LOG_WARNING(...) ZQ_LOG(kWarning, kDiagnostic, __VA_ARGS__)
#define ZQ_LOG_ERROR(...) ZQ_LOG(kError, kDiagnostic, __VA_ARGS__)
#define ZQ_LOG_SEVERE(...) ZQ_LOG(kSevere, kDiagnostic, __VA_ARGS__)
#define ZQ_LOG_PRECONDITION(...) ZQ_LOG(kPrecondition, kDiagnostic, __VA_ARGS__)

// An assertion reports a false condition and yields the condition; none aborts.
#define ZQ_VERIFY(condition) ZQ_VERIFY_AS(condition, #condition)
// For a report whose wording the host's support staff search for.
#define ZQ_VERIFY_AS(condition, text) ::Util::GetOps().Verify(static_cast<bool>(condition), text, ZQ_HERE)
#define ZQ_ASSERT_MESSAGE(condition, ...)                                                                \
    ::AssertWithMessage(::Util::Ops::AssertFunctor(::Util::GetOps(), ::Util::LogLevel::kError, ZQ_HERE), \
                        static_cast<bool>(condition), __VA_ARGS__)
