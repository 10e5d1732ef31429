// A node's values.
#include <algorithm>
#include <cstring>

#include "src/support/registry/AppParameterNode.h"

namespace {

constexpr size_t kMaxValueNameLength = 255;
constexpr DWORD kUsualValueSize = 1024;

bool IsTooLong(const char* name) {
    return name && std::strlen(name) > kMaxValueNameLength;
}

RegStatus ValueStatus(LSTATUS error) {
    return error == ERROR_FILE_NOT_FOUND ? RegStatus::NoSuchValue : RegStatus{error};
}

}  // namespace

// Leaves exactly the stored bytes in m_data, whose own terminator ends a text stored without one.
RegStatus CZQAppParameterNode::QueryValue(const char* name, DWORD& type) {
    if (!m_key) return RegStatus::NoKey;
    std::string data;
    DWORD size = kUsualValueSize;
    const auto query = [&] {
        data.resize(size);
        return RegQueryValueExA(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    };
    LSTATUS error = query();
    if (error == ERROR_MORE_DATA) error = query();
    if (error != ERROR_SUCCESS) return ValueStatus(error);
    data.resize(size);
    m_data = std::move(data);
    return RegStatus::Ok;
}

RegStatus CZQAppParameterNode::GetDwordValue(const char* name, uint32_t& value) {
    value = 0;
    return Run([&] {
        if (IsEmpty(name)) return RegStatus::BadValueName;
        DWORD type = 0;
        if (const RegStatus status = QueryValue(name, type); status != RegStatus::Ok) return status;
        std::memcpy(&value, m_data.data(), std::min(sizeof value, m_data.size()));
        return type == REG_DWORD ? RegStatus::Ok : RegStatus::WrongType;
    });
}

RegStatus CZQAppParameterNode::GetStringValue(const char* name, const char*& text) {
    text = nullptr;
    return Run([&] {
        DWORD type = 0;
        if (const RegStatus status = QueryValue(name, type); status != RegStatus::Ok) return status;
        if (type != REG_SZ) return RegStatus::WrongType;
        text = m_data.c_str();
        return RegStatus::Ok;
    });
}

RegStatus CZQAppParameterNode::GetAnyValue(const char* name, const char*& text, uint32_t& value,
                                           bool& isNumber) {
    const RegStatus status = GetStringValue(name, text);
    isNumber = status == RegStatus::WrongType;
    return isNumber ? GetDwordValue(name, value) : status;
}

RegStatus CZQAppParameterNode::SetValue(const char* name, DWORD type, const void* data, size_t size) {
    if (IsTooLong(name)) return RegStatus::BadValueName;
    const auto* bytes = static_cast<const BYTE*>(data);
    return m_status = RegStatus{RegSetValueExA(m_key, name, 0, type, bytes, static_cast<DWORD>(size))};
}

RegStatus CZQAppParameterNode::SetDwordValue(const char* name, uint32_t value) {
    if (!m_key) return m_status = RegStatus::NoKey;
    if (IsEmpty(name)) return m_status = RegStatus::BadValueName;
    return SetValue(name, REG_DWORD, &value, sizeof value);
}

RegStatus CZQAppParameterNode::SetStringValue(const char* name, const char* text) {
    if (!m_key) return m_status = RegStatus::NoKey;
    if (!text) return m_status = RegStatus::NoText;
    if (!name) return m_status = RegStatus::BadValueName;
    return SetValue(name, REG_SZ, text, std::strlen(text) + 1);
}

bool CZQAppParameterNode::ValueExists(const char* name) {
    if (!m_key)
        m_status = RegStatus::NoKey;
    else if (IsEmpty(name))
        m_status = RegStatus::Ok;
    else
        m_status = ValueStatus(RegQueryValueExA(m_key, name, nullptr, nullptr, nullptr, nullptr));
    return m_status == RegStatus::Ok;
}

RegStatus CZQAppParameterNode::DeleteValue(const char* name) {
    if (IsEmpty(name)) return m_status = RegStatus::BadValueName;
    if (!m_key) return m_status = RegStatus::NoKey;
    return m_status = ValueStatus(RegDeleteValueA(m_key, name));
}

RegStatus CZQAppParameterNode::CopyValuesFrom(CZQAppParameterNode& source) {
    std::span<const std::string> names;
    RegStatus status = source.EnumValues(names);
    for (size_t i = 0; i < names.size() && status == RegStatus::Ok; ++i) {
        const char* name = names[i].c_str();
        const char* text = nullptr;
        uint32_t number = 0;
        bool isNumber = false;
        status = source.GetAnyValue(name, text, number, isNumber);
        if (status == RegStatus::Ok)
            status = isNumber ? SetDwordValue(name, number) : SetStringValue(name, text);
    }
    return m_status = status;
}
