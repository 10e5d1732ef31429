// Arguments without which a command cannot work. A missing one is asserted and logged and gives false,
// so that a chain of reads joined by && stops at the first.
#pragma once

#include "platform/host/Commands.h"

bool GetRequired(const CArguments& arguments, const char* key, Util::TString& value);
bool GetRequired(const CArguments& arguments, const char* key, bool& value);
