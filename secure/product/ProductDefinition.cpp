#include "secure/product/ProductDefinition.h"

#include <algorithm>

#include "platform/host/Text.h"

namespace {

constexpr std::string_view kTor = "tor_stratum";
constexpr std::string_view kOutsideProductLine = "nonZQ_stratum";
constexpr std::string_view kPayroll = "payroll_stratum";
constexpr std::string_view kStandard = "standard_stratum";

struct CodeStratum {
    std::string_view code;
    std::string_view stratum;
};

// These codes are our own: none of a real product is known. Every other code is standard.
constexpr CodeStratum kStrata[] = {
    {"tor", kTor},
    {"toraccounting", kTor},
    {"torbuilding", kTor},
    {"torcharity", kTor},
    {"torfactory", kTor},
    {"torservices", kTor},
    {"torshop", kTor},
    {"tortrade", kTor},
    {"archiver", kOutsideProductLine},
    {"assets", kOutsideProductLine},
    {"budgets", kOutsideProductLine},
    {"connector", kOutsideProductLine},
    {"contacts", kOutsideProductLine},
    {"dbserver", kOutsideProductLine},
    {"estimator", kOutsideProductLine},
    {"labels", kOutsideProductLine},
    {"loans", kOutsideProductLine},
    {"statements", kOutsideProductLine},
    {"till", kOutsideProductLine},
    {"timesheets", kOutsideProductLine},
    {"viewer", kOutsideProductLine},
    {"payroll", kPayroll},
    {"payrollplus", kPayroll},
};

}  // namespace

std::string_view ProductCodeToStratum(std::string_view code) {
    if (code.empty()) return {};
    const CodeStratum* row = std::ranges::find(kStrata, code, &CodeStratum::code);
    return row != std::end(kStrata) ? row->stratum : kStandard;
}

const ProductGroup* ProductDefinition::FindGroup(int32_t id) const {
    const auto group = std::ranges::find(groups.records, id, &ProductGroup::id);
    return group != groups.records.end() ? &*group : nullptr;
}

std::string_view ProductDefinition::GetGroupStratum(int32_t id) const {
    const ProductGroup* group = FindGroup(id);
    return group ? ProductCodeToStratum(group->name) : std::string_view();
}

bool ProductDefinition::IsKnownProductFlavor(const char* flavor) const {
    return flavor && std::ranges::any_of(groupNames, [&](const std::string& name) {
               return !name.empty() &&
                      Util::CompareStrings(name.c_str(), flavor, Util::kIgnoreCase) == Util::kEqual;
           });
}
