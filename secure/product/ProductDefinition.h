// What the product-definition file says about the product line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A product, or a word of the attribute, channel or country vocabulary.
struct ProductDefinitionEntry {
    std::string name;
    std::string caption;
    int32_t id = -1;
    // Products only.
    int32_t licences = 0;
    int32_t version = 0;
    int32_t groupId = 0;
    bool addOn = false;
    std::string_view stratum;
};

// Its name is a product code, which the registry tree calls a flavor.
struct ProductGroup {
    static constexpr int32_t kFirstId = 100;

    int32_t id = 0;
    std::string name;
    std::vector<int32_t> members;  // product ids, the last defined first
};

template <typename Record>
struct ProductTable {
    std::vector<Record> records;
    int32_t declaredCount = 0;  // what the file claims; it need not be true
};

struct ProductDefinition {
    // Null and empty when no group has the id.
    const ProductGroup* FindGroup(int32_t id) const;
    std::string_view GetGroupStratum(int32_t id) const;

    // Whether it is one of `groupNames`, ignoring case.
    bool IsKnownProductFlavor(const char* flavor) const;

    int32_t formatVersion = 0;
    std::string version;
    ProductTable<ProductGroup> groups;
    ProductTable<ProductDefinitionEntry> products;
    ProductTable<ProductDefinitionEntry> attributes;
    ProductTable<ProductDefinitionEntry> channels;
    ProductTable<ProductDefinitionEntry> countries;
    // One for each declared group, empty where the group is missing.
    std::vector<std::string> groupNames;
};

// The edition stratum of a product code, compared exactly. Empty for an empty code.
std::string_view ProductCodeToStratum(std::string_view code);

// Reads the deciphered text: sections headed "[[Table Field]]", each of "key=value|" entries. Any
// fault gives nothing.
std::optional<ProductDefinition> ParseProductDefinition(std::string_view text);
