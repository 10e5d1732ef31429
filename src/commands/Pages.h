// Pages that are shown through the host's command "zqw:browser", and the building of page addresses.
#pragma once

#include <optional>

#include "platform/host/Commands.h"
#include "src/module/Strings.h"

struct BrowserPage {
    Util::TString url;
    std::optional<TextId> title;
    bool showToolbar = false;
    bool modal = false;
    bool fullClient = false;
    bool chromium = false;
};

// The arguments of "zqw:browser", in the order in which the host expects them.
CArguments BrowserArguments(const BrowserPage& page);
// Gives the host's result.
HRESULT OpenPage(const BrowserPage& page);

// Adds "key=value" to the query; the value cannot add or cut a key. Does nothing when the address or the
// value is empty.
void AppendUrlQueryParameter(const char* key, const Util::TString& value, Util::TString& url);

// The address with the argument "src", when there is one, as its priority code. That always follows a
// "?", even a second one.
Util::TString WithPriorityCode(const Util::TString& url, const CArguments& arguments);

// Adds one to the company's count of clicks on this access point.
void CountAccessPointClick(const Util::TString& src);

// Whether the first-time-use dashboard takes the place of the pages that explain the services.
bool IsFtuDashboardEnabled();
