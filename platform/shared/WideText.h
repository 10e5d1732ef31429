// Whole-string conversion between narrow and wide text. A failed conversion gives the empty text.
#pragma once

#include <string>
#include <string_view>

#include "platform/windows/CodePages.h"

std::u16string Widen(std::string_view text, UINT codePage = CP_ACP);
std::string Narrow(std::u16string_view text, UINT codePage = CP_ACP);
// Reads a NUL-terminated text, such as a BSTR, that may be null.
std::string Narrow(const WCHAR* text, UINT codePage = CP_ACP);
