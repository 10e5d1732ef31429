// The level-3 object of one sales receipt or invoice.
#pragma once

#include <optional>
#include <string>

#include "platform/host/Enumerations.h"

class CSalesTransaction;

// One element of the array "LineItem". Members without a value are left out.
struct L3LineItem {
    std::string type = "ITEM";
    std::string sequenceNumber;
    std::string description;
    std::string quantity = "1.0";
    std::string unitCost;
    std::string commodityCode;
    std::string productCode;
    std::string unitOfMeasure = "DEFAULT";
    std::string taxType = "Non-Taxable";
    std::optional<std::string> taxRate;
    std::optional<std::string> taxAmount;
    std::optional<std::string> indicator;
    std::string total;
};

// The members of the object, without its braces; the last of them is "LineItem". The second version adds
// tax rates, and leaves out sales-tax groups and lines without an amount.
std::string BuildL3JSON(const CSalesTransaction& sale);
std::string BuildL3JSONV2(const CSalesTransaction& sale);

// Adds an element to the array with which `members` ends.
void AppendLineItem(std::string& members, const L3LineItem& item);

// Rounded to `places` decimals.
std::string FixedPoint(double value, int places);

constexpr bool IsTaxItem(ItemType type) {
    return type == ItemType::kSalesTax || type == ItemType::kOtherTax;
}

constexpr bool IsTaxItemOrGroup(ItemType type) {
    return IsTaxItem(type) || type == ItemType::kSalesTaxGroup;
}
