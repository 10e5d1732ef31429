#pragma once

#include "platform/shared/TString.h"

struct LinkMsgTag;

// The offer of payments across borders, made to companies that work in several currencies.
class ZQ_EXPORT XSellForeignPayments {
public:
    static bool CanXSellForeignPayments();

    // The page's address, with `src` as a query key unless it is null. The caller escapes `src`.
    static Util::TString GetURL(const char* src);

    // Points `link` at the page. False, and `link` stays as it is, when the offer does not apply.
    static bool UpdateLinkInfo(LinkMsgTag* link, Util::TString text, const char* src);
};
