#include <algorithm>
#include <array>

#include "platform/shared/Numbers.h"
#include "secure/product/ProductDefinition.h"

namespace {

using std::string_view;
using EntryTable = ProductTable<ProductDefinitionEntry>;

constexpr int32_t kFormatVersion = 1;
constexpr size_t kShortestEntry = 2;  // "=|"
constexpr size_t kMostRecords = 100;
constexpr size_t kLongestName = 19;
constexpr size_t kLongestCaption = 255;
constexpr size_t kLongestGroupName = 29;
constexpr size_t kLongestVersion = 5;
// The file may declare more groups than it has, but is not trusted with an allocation of any size.
constexpr int32_t kMostDeclaredGroups = 65536;

struct KeyValue {
    string_view key;
    string_view value;
};

// Cuts an entry off the front. Nothing, which ends the section, when no well-formed one is there.
std::optional<KeyValue> NextKeyValue(string_view& section) {
    const size_t end = section.find('|');
    const size_t equals = section.substr(0, end).find('=');
    if (end == string_view::npos || equals == string_view::npos) return std::nullopt;
    const KeyValue entry{section.substr(0, equals), section.substr(equals + 1, end - equals - 1)};
    section.remove_prefix(end + 1);
    return entry;
}

// Moves the cursor past the header, and gives what lay before it.
std::optional<string_view> FindSection(string_view& cursor, string_view header) {
    const size_t start = cursor.find(header);
    if (start == string_view::npos) return std::nullopt;
    const string_view before = cursor.substr(0, start);
    cursor.remove_prefix(start + header.size());
    return before;
}

struct Vocabulary {
    string_view captions;
    string_view names;
};

struct Sections {
    Vocabulary products;
    string_view versions;
    string_view licences;
    string_view addOns;
    string_view productGroups;
    Vocabulary attributes;
    Vocabulary channels;
    Vocabulary countries;
    string_view groups;
    string_view meta;
};

// The sections come in this order, and each ends where the next begins.
std::optional<Sections> FindSections(string_view cursor) {
    Sections sections;
    const std::pair<string_view, string_view*> layout[] = {
        {"[[Product Caption]]", &sections.products.captions},
        {"[[Product Name]]", &sections.products.names},
        {"[[Product Version]]", &sections.versions},
        {"[[Product Licenses]]", &sections.licences},
        {"[[Product Add-On]]", &sections.addOns},
        {"[[Product Group]]", &sections.productGroups},
        {"[[Attribute Caption]]", &sections.attributes.captions},
        {"[[Attribute Name]]", &sections.attributes.names},
        {"[[Channel Caption]]", &sections.channels.captions},
        {"[[Channel Name]]", &sections.channels.names},
        {"[[Country Caption]]", &sections.countries.captions},
        {"[[Country Name]]", &sections.countries.names},
        {"[[Group List]]", &sections.groups},
        {"[[Meta Data]]", &sections.meta},
    };
    string_view* previous = nullptr;
    for (const auto& [header, section] : layout) {
        const std::optional<string_view> before = FindSection(cursor, header);
        if (!before) return std::nullopt;
        if (previous) *previous = *before;
        *section = cursor;
        previous = section;
    }
    return sections;
}

// The section ends only with an entry that a header follows directly. Running out of entries first
// means the text is cut or malformed, however well the rest of it reads.
bool ReadFormatInfo(string_view& cursor, ProductDefinition& definition) {
    if (!FindSection(cursor, "[[Format Info]]")) return false;
    do {
        const std::optional<KeyValue> entry = NextKeyValue(cursor);
        if (!entry) return false;
        if (entry->key == "FormatVersion") definition.formatVersion = LeadingInt(entry->value);
    } while (!cursor.starts_with('['));
    return definition.formatVersion == kFormatVersion;
}

// Reads sections side by side until one of them ends. The entries of a row must have one key, and the
// keys must count up from `firstId`. `makeRecord` is given a row's id and values, and may refuse them.
template <typename Record, size_t Columns, typename MakeRecord>
bool ReadTable(std::array<string_view, Columns> sections, int32_t firstId, ProductTable<Record>& table,
               MakeRecord makeRecord) {
    for (int32_t id = firstId;; ++id) {
        std::array<string_view, Columns> keys;
        std::array<string_view, Columns> values;
        for (size_t column = 0; column < Columns; ++column) {
            const std::optional<KeyValue> entry = NextKeyValue(sections[column]);
            if (!entry) return true;
            keys[column] = entry->key;
            values[column] = entry->value;
        }
        if (std::ranges::count(keys, keys[0]) != Columns || LeadingInt(keys[0]) != id) return false;
        std::optional<Record> record = makeRecord(id, values);
        if (!record || table.records.size() == kMostRecords) return false;
        table.records.push_back(std::move(*record));
    }
}

// A caption is only ever shown, so it may be cut. A name identifies, so it may not.
std::optional<ProductDefinitionEntry> MakeEntry(int32_t id, string_view caption, string_view name) {
    if (name.size() > kLongestName) return std::nullopt;
    return ProductDefinitionEntry{std::string(name), std::string(caption.substr(0, kLongestCaption)), id};
}

bool ReadGroups(string_view section, ProductDefinition& definition) {
    return ReadTable(std::array{section}, ProductGroup::kFirstId, definition.groups,
                     [](int32_t id, const auto& values) -> std::optional<ProductGroup> {
                         if (values[0].size() > kLongestGroupName) return std::nullopt;
                         return ProductGroup{id, std::string(values[0])};
                     });
}

bool ReadProducts(const Sections& s, ProductDefinition& definition) {
    const std::array columns{s.products.captions, s.products.names, s.licences, s.addOns,
                             s.versions,          s.productGroups};
    return ReadTable(columns, 1, definition.products, [&](int32_t id, const auto& values) {
        const auto& [caption, name, licences, addOn, version, group] = values;
        std::optional<ProductDefinitionEntry> product = MakeEntry(id, caption, name);
        if (!product) return product;
        product->licences = LeadingInt(licences);
        product->addOn = LeadingInt(addOn) == 1;
        product->version = LeadingInt(version);
        product->groupId = LeadingInt(group);
        product->stratum = definition.GetGroupStratum(product->groupId);
        return product;
    });
}

bool ReadVocabulary(const Vocabulary& sections, EntryTable& table) {
    return ReadTable(std::array{sections.captions, sections.names}, 0, table,
                     [](int32_t id, const auto& values) { return MakeEntry(id, values[0], values[1]); });
}

bool ReadMetaData(string_view section, ProductDefinition& definition) {
    if (section.size() < kShortestEntry) return false;
    const std::pair<string_view, int32_t*> counts[] = {
        {"Product", &definition.products.declaredCount}, {"Attribute", &definition.attributes.declaredCount},
        {"Channel", &definition.channels.declaredCount}, {"Country", &definition.countries.declaredCount},
        {"Group", &definition.groups.declaredCount},
    };
    while (const std::optional<KeyValue> entry = NextKeyValue(section)) {
        for (const auto& [table, count] : counts) {
            if (entry->key == table) *count = LeadingInt(entry->value);
        }
        if (entry->key != "Version") continue;
        if (entry->value.size() > kLongestVersion) return false;
        definition.version = entry->value;
    }
    return true;
}

bool LinkGroupMembers(ProductDefinition& definition) {
    for (const ProductDefinitionEntry& product : definition.products.records) {
        const auto group = std::ranges::find(definition.groups.records, product.groupId, &ProductGroup::id);
        if (group == definition.groups.records.end()) return false;
        group->members.insert(group->members.begin(), product.id);
    }
    return true;
}

bool BuildGroupNameArray(ProductDefinition& definition) {
    const int32_t count = definition.groups.declaredCount;
    if (count < 0 || count > kMostDeclaredGroups) return false;
    for (const ProductGroup& group : definition.groups.records)
        definition.groupNames.push_back(group.name);
    definition.groupNames.resize(static_cast<size_t>(count));
    return true;
}

}  // namespace

std::optional<ProductDefinition> ParseProductDefinition(string_view text) {
    ProductDefinition definition;
    if (!ReadFormatInfo(text, definition)) return std::nullopt;
    const std::optional<Sections> sections = FindSections(text);
    const bool sound = sections && ReadGroups(sections->groups, definition) &&
                       ReadProducts(*sections, definition) &&
                       ReadVocabulary(sections->attributes, definition.attributes) &&
                       ReadVocabulary(sections->channels, definition.channels) &&
                       ReadVocabulary(sections->countries, definition.countries) &&
                       ReadMetaData(sections->meta, definition) && LinkGroupMembers(definition) &&
                       BuildGroupNameArray(definition);
    if (!sound) return std::nullopt;
    return definition;
}
