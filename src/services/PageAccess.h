// The two questions that are asked before a page of the payment service opens.
#pragma once

// Signs the merchant in to the service. A failure is logged, with `flow` at the end of the line.
bool SignInForPage(const char* flow = "");

// Whether the page is to open in the Chromium-based browser. The answer is tracked under the page's name.
bool ChooseChromium(const char* killSwitch, const char* pageName);
