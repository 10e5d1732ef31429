// The lists that the check-scanning page sends. A list is cut at every character of `delimiters`, and
// empty pieces are dropped. Both functions replace the contents of `out`.
#pragma once

#include <vector>

#include "platform/shared/TString.h"

extern "C" {

// Always S_OK.
ZQ_EXPORT HRESULT ConvertSubStringsInStringToVector(const Util::TString& text,
                                                    const Util::TString& delimiters,
                                                    std::vector<Util::TString>& out);

// Each piece must begin with a number from 1 to 4294967295, or with the word "0". At the first that does
// not, the result is E_INVALIDARG and `out` holds the numbers before it.
ZQ_EXPORT HRESULT ConvertUnsignedLongsInStringToVector(const Util::TString& text,
                                                       const Util::TString& delimiters,
                                                       std::vector<uint32_t>& out);
}
