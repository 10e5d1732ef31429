// HostRuntime: memory and functions for narrow text. All of it is usable during static initialisation.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/windows/Automation.h"
#include "platform/windows/Types.h"

namespace Util {

enum CaseSensitivity { kIgnoreCase = 0, kMatchCase = 1 };  // Only ASCII letters have a case.
enum StringCompareResult { kLess = -1, kEqual = 0, kGreater = 1 };

StringCompareResult CompareStrings(const char* a, const char* b, CaseSensitivity sensitivity);

// Each gives the hit or null. `start` must not lie past the end of the text.
const char* FindCharacter(const char* text, char character, size_t start, CaseSensitivity sensitivity);
const char* FindString(const char* text, const char* pattern, size_t start, CaseSensitivity sensitivity);
const char* ReverseFindCharacter(const char* text, char character, CaseSensitivity sensitivity);

// Strip white space in place.
void TrimLeft(char* text);
void TrimRight(char* text);

// A new buffer, to be freed through the memory manager; null on failure.
char* FormatStringV(const char* format, va_list arguments) ZQ_PRINTF(1, 0);

// A new BSTR that belongs to the caller; null on failure.
BSTR AllocBSTRFromString(const char* text);

class MemoryManager {
public:
    virtual void Free(void* buffer) = 0;
    // The block may move. Throws std::bad_alloc and leaves it as it was when memory is exhausted.
    virtual void Resize(void*& block, size_t size) = 0;

protected:
    ~MemoryManager() = default;
};

MemoryManager& GetMemoryManager();

// May raise `size` to what was granted. Throws std::bad_alloc when memory is exhausted.
void* TStringAllocatorMemAllocate(size_t& size);
void TStringAllocatorMemRelease(void* block, size_t size);

}  // namespace Util
