// The legacy browser's callbacks for the service's card pages. While a page submits, they keep its window
// from being closed, so that the service's answer is not lost; once the answer is in, they close it.
// The browser's caller data is the PlatformPaymentImpl that opened the page, or null.
#pragma once

#include "platform/host/Browser.h"

int64_t OnPaymentPageEvent(uint32_t event, const char* address, ZQWebBrowser* browser);
int64_t OnCustomerSavePageEvent(uint32_t event, const char* address, ZQWebBrowser* browser);
