#include "src/support/Guarded.h"

#include <exception>
#include <new>

#include "platform/windows/Com.h"
#include "src/support/Log.h"

HRESULT ReportCurrentException(const char* entry) noexcept {
    try {
        throw;
    } catch (const _com_error& error) {
        ZQ_LOG_ERROR("%s: COM error 0x%X", entry, static_cast<uint32_t>(error.Error()));
        return error.Error();
    } catch (const std::bad_alloc&) {
        ZQ_LOG_SEVERE("%s: out of memory", entry);
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        ZQ_LOG_ERROR("%s: %s", entry, error.what());
    } catch (...) {
        ZQ_LOG_ERROR("%s: unknown exception", entry);
    }
    return E_FAIL;
}
