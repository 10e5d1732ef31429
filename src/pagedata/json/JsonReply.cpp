#include "src/pagedata/json/JsonReply.h"

#include "platform/host/Json.h"
#include "src/support/Escaping.h"

JsonObject& JsonObject::Text(std::string_view name, std::string_view text) {
    m_members.push_back(JSONCreator::JSONNameValuePair(name, JsonEscaped(text), true));
    return *this;
}

JsonObject& JsonObject::EscapedText(std::string_view name, std::string_view text) {
    m_members.push_back(JSONCreator::JSONNameValuePair(name, JsonControlsEscaped(text), true));
    return *this;
}

JsonObject& JsonObject::Number(std::string_view name, int64_t number) {
    return Text(name, std::to_string(number));
}

JsonObject& JsonObject::Object(std::string_view name, const JsonObject& object) {
    m_members.push_back(JSONCreator::JSONNameValuePair(name, object.ToText(), false));
    return *this;
}

JsonObject& JsonObject::Array(std::string_view name, JsonRows rows) {
    // A parameter may outlive the call, up to the end of the caller's statement.
    const std::string elements = std::move(rows.m_text);
    m_members.push_back(JSONCreator::JSONNameArrayValuePair(name, elements));
    return *this;
}

Util::TString JsonObject::ToText() const {
    return JSONCreator::JSONHelperEmitNameValueArray("", m_members);
}

void JsonRows::Append(std::string_view row) {
    if (!IsEmpty()) m_text += ',';
    m_text += row;
}

void JsonRows::Prepend(JsonRows rows) {
    if (rows.IsEmpty()) return;
    if (!IsEmpty()) rows.Append(m_text);
    m_text.swap(rows.m_text);
}

Util::TString JsonArrayReply(std::string_view name, JsonRows rows) {
    return JsonObject().Array(name, std::move(rows)).ToText();
}
