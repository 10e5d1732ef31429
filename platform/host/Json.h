// HostToolkit: pieces of compact JSON text. Names and values are inserted as they are; the caller escapes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/shared/TString.h"

struct JSONCreator {
    // "name":"value", or "name":value.
    static Util::TString JSONNameValuePair(std::string_view name, std::string_view value, bool quoted);
    // "name":[elements]
    static Util::TString JSONNameArrayValuePair(std::string_view name, std::string_view elements);
    // {members}, or name:{members} for a name, which carries its own quotes. Empty without members.
    static Util::TString JSONHelperEmitNameValueArray(std::string_view name,
                                                      const std::vector<Util::TString>& members);
};
