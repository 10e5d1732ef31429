// HostRuntime: the outcome of a host service.
#pragma once

#include <cstdint>

#include "platform/shared/TString.h"

namespace Util {

class Status {
public:
    // Success.
    Status() = default;
    // A negative code is a failure.
    Status(int32_t code, const TString& text) : m_code(code), m_text(text) {}

    bool Succeeded() const { return m_code >= 0; }
    bool Failed() const { return m_code < 0; }
    int32_t GetCode() const { return m_code; }
    TString GetFormatStr() const { return m_code == 0 ? TString("Succeeded") : m_text; }

private:
    int32_t m_code = 0;
    TString m_text;
};

}  // namespace Util
