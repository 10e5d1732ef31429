#include "standin/zqhost/CommandLine.h"

#include <charconv>

namespace zqhost {

int32_t ToNumber(const std::string& word) {
    int32_t number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc() || stop != end) throw UsageError("'" + word + "' is not a 32-bit whole number");
    return number;
}

bool ToFlag(const std::string& word) {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw UsageError("'" + word + "' is neither true nor false");
}

}  // namespace zqhost
