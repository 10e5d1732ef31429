#pragma once

#include "platform/shared/TString.h"

// The offer to make payments abroad.
class ZQ_EXPORT XSellForeignPayments {
public:
    // The page's address, with `src` as a query key unless it is null.
    static Util::TString GetURL(const char* src);
};
