/*
 * Reads command arguments by key; both GetRequired overloads pass the outcome of their read
 * through Require, which reports a missing one.
 */
#include "src/commands/Arguments.h"

#include "src/support/Log.h"

namespace {

bool Require(bool present, const char* key) {
    if (!ZQ_VERIFY_AS(present, "bVal")) ZQ_LOG_ERROR("%s ZQCommand argument not found.", key);
    return present;
}

}  // namespace

Util::TString TextArgument(const CArguments& arguments, const char* key, const char* fallback) {
    Util::TString value = fallback;
    // The result can be dropped, since `value` already holds the fallback.
    arguments.GetString(key, value);
    return value;
}

bool GetRequired(const CArguments& arguments, const char* key, Util::TString& value) {
    return Require(arguments.GetString(key, value), key);
}

bool GetRequired(const CArguments& arguments, const char* key, bool& value) {
    return Require(arguments.GetBool(key, value), key);
}
