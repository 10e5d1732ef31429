// Reading the arguments of a command.
#pragma once

#include "platform/host/Commands.h"

// `fallback` when the argument is absent.
Util::TString TextArgument(const CArguments& arguments, const char* key, const char* fallback = "");

// For arguments without which the command cannot work. A missing one is asserted and logged and gives false,
// so that a chain of reads joined by && stops at the first.
bool GetRequired(const CArguments& arguments, const char* key, Util::TString& value);
bool GetRequired(const CArguments& arguments, const char* key, bool& value);
