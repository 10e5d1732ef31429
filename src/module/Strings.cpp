#include "src/module/Strings.h"

#include <array>

#include "src/module/Module.h"

namespace {

// Ordered by table, then by id.
constexpr std::array<StringResource, 0> kStrings = {};

}  // namespace

std::span<const StringResource> StringTables() {
    return kStrings;
}

Util::TString LoadText(int16_t table, int16_t id) {
    Util::TString text;
    text.LoadStringA(GetPEXInstance(), table, id);
    return text;
}
