/*
 * Translates status codes of the number layer into those of the method layer. The code is looked
 * up in a table of ranges, and one that is in no range is cast as it is, which is how Ok and
 * Cancelled get through.
 */
#include "crypto/math/BigNumStatus.h"

namespace crypto {
namespace {

// Both ends are inclusive. The ranges do not overlap, so the order of the rows does not matter; a
// new row must keep it that way.
struct Translation {
    int32_t first;
    int32_t last;
    MethodStatus status;
};

// Codes outside 256..268 are reserved: nothing produces them, but their translation is fixed.
constexpr Translation kTranslations[] = {
    {100, 101, MethodStatus::BadData},        {256, 256, MethodStatus::OutOfMemory},
    {257, 262, MethodStatus::BadData},        {263, 263, MethodStatus::ModulusTooLong},
    {264, 267, MethodStatus::BadData},        {268, 268, MethodStatus::OutputTooSmall},
    {500, 501, MethodStatus::BadData},        {503, 504, MethodStatus::BadData},
    {505, 505, MethodStatus::OutputTooSmall}, {507, 507, MethodStatus::BadData},
    {1001, 1001, MethodStatus::OutOfMemory},  {1002, 1002, MethodStatus::BadData},
    {1007, 1007, MethodStatus::BadData},      {1008, 1008, MethodStatus::OutputTooSmall},
    {1009, 1012, MethodStatus::BadData},      {1201, 1203, MethodStatus::BadData},
};

}  // namespace

MethodStatus BigNumStatusToMethodStatus(BigNumStatus status) {
    const auto code = static_cast<int32_t>(status);
    for (const Translation& row : kTranslations) {
        // Negative, 265, falls into 264 to 267 and becomes BadData.
        if (row.first <= code && code <= row.last) return row.status;
    }
    return static_cast<MethodStatus>(code);
}

}  // namespace crypto
