// Writing the compact JSON of the page replies, in which every value is a quoted text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared/TString.h"

class JsonRows;

// Members stand in the order in which they are added.
class JsonObject {
public:
    // Any text; it gets the standard escapes.
    JsonObject& Text(std::string_view name, std::string_view text);
    // A text that went through EscapeJsonValue or EscapeMemoValue.
    JsonObject& EscapedText(std::string_view name, std::string_view text);
    JsonObject& Number(std::string_view name, int64_t number);
    JsonObject& Object(std::string_view name, const JsonObject& object);
    // Frees the rows, so that a long reply is never held more than twice.
    JsonObject& Array(std::string_view name, JsonRows rows);

    Util::TString ToText() const;

private:
    std::vector<Util::TString> m_members;
};

// The objects of one array, joined as they come.
class JsonRows {
public:
    JsonRows() = default;
    explicit JsonRows(const JsonObject& row) { Append(row); }

    void Append(const JsonObject& row) { Append(row.ToText()); }
    void Append(std::string_view row);
    void Prepend(JsonRows rows);

    bool IsEmpty() const { return m_text.empty(); }

private:
    friend class JsonObject;
    std::string m_text;
};

// {"name":[rows]}
Util::TString JsonArrayReply(std::string_view name, JsonRows rows);
