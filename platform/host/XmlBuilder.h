// HostInfoKit: writing an XML document, without a declaration and without white space.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/windows/Automation.h"

class CZQBuffer {
public:
    const char* GetBufferPointer() const { return m_text.c_str(); }
    size_t GetBufferSize() const { return m_text.size(); }

private:
    friend class CZQXMLBuilder;
    std::string m_text;
};

class CZQXMLBuilder {
public:
    void AddAggregate(std::string_view name);
    void EndAggregate(std::string_view name);

    // Escapes "&", "<" and ">", but not quotes. A control character that XML forbids becomes a blank.
    void AddStringElement(std::string_view name, std::string_view text);
    void AddIntElement(std::string_view name, int32_t value);
    // "true" or "false".
    void AddBoolElement(std::string_view name, VARIANT_BOOL value);

    const CZQBuffer& GetBuffer() const { return m_buffer; }

private:
    CZQBuffer m_buffer;
};
