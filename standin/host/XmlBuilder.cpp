/*
 * Appends tags and escaped element text to one growing buffer. Names are written as given and
 * nesting is not tracked, so callers must close each aggregate themselves, innermost first.
 */
#include "platform/host/XmlBuilder.h"

void CZQXMLBuilder::AddAggregate(std::string_view name) {
    m_buffer.m_text.append("<").append(name) += '>';
}

void CZQXMLBuilder::EndAggregate(std::string_view name) {
    m_buffer.m_text.append("</").append(name) += '>';
}

void CZQXMLBuilder::AddStringElement(std::string_view name, std::string_view text) {
    AddAggregate(name);
    std::string& out = m_buffer.m_text;
    for (const char character : text) {
        switch (character) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\t':
            case '\n':
            case '\r': out += character; break;
            // XML 1.0 forbids the other control characters, so each becomes a blank. The cast
            // keeps bytes from 128 up, as in UTF-8 text, from counting as negative and being
            // blanked too.
            default: out += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
        }
    }
    EndAggregate(name);
}

void CZQXMLBuilder::AddIntElement(std::string_view name, int32_t value) {
    AddStringElement(name, std::to_string(value));
}

void CZQXMLBuilder::AddBoolElement(std::string_view name, VARIANT_BOOL value) {
    AddStringElement(name, value ? "true" : "false");
}
