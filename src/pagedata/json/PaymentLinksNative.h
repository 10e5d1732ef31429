// What the payment-links page asks of the company file. Texts arrive in the host's code page.
#pragma once

#include "platform/host/Date.h"
#include "platform/shared/TString.h"

namespace PaymentLinksNative {

// Each of these five always writes a JSON reply; a failure is {"status":"error","errorcode":...}.

// `json` is {"name":...,"email":...}. A failure leaves no customer behind.
HRESULT CreateCustomerJson(Util::TString& reply, const Util::TString& json);
// A negative start means the first customer, a count of -1 all of them.
HRESULT GetAllZQCustomerNamesJson(Util::TString& reply, int start, int count);
HRESULT GetZQCustomersInfo(Util::TString& reply, const Util::TString& customerName);
// `json` is {"CustomerListIds":[...]}. An id that names no customer is left out.
HRESULT GetCustomerInfoByListIds(Util::TString& reply, const Util::TString& json);
// An empty query matches everybody; a limit of 0 means no limit.
HRESULT SearchCustomersName(Util::TString& reply, const Util::TString& query, int limit, bool includeJobs);

// "DISABLE", "BANK", "CARD" or "BANK_CARD".
Util::TString CompanyPaymentOptions();

// Records that a link was sent today.
HRESULT SetLastPaymentLinkSentDate();
// The null date when no link was sent, or when the stored date cannot be read.
DateType32 GetLastPaymentLinkSentDate();

}  // namespace PaymentLinksNative
