// Reading the words of the command line.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace zqhost {

using Words = std::span<const std::string>;

// What is wrong with the command line, in one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both throw UsageError unless the whole word is of the type.
int32_t ToNumber(const std::string& word);
bool ToFlag(const std::string& word);

}  // namespace zqhost
