// An attribute container that tests can fill and read directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/host/Attributes.h"

namespace standin {

// A copy has attributes of its own.
class Attributes final : public CAttributeContainer {
public:
    static constexpr GUID kPaymentSet = MakeGuid("{8077DE13-2C02-43AE-9E5A-0197D7D336F6}");
    static constexpr GUID kRebillSet = MakeGuid("{EB1BEE0E-D6E9-4580-855C-598DF2E96F0C}");

    using Value = std::variant<int32_t, BalType, DateType32, Util::TString>;

    struct Entry {
        std::string name;
        GUID set;
        AttributeDataTypeTag type;
        Value value;
        Util::TString masked;
    };

    Attributes() = default;
    Attributes(const Attributes& other);
    Attributes& operator=(const Attributes& other);

    // Both replace an attribute of the same name.
    void Put(const std::string& name, Value value, const GUID& set = kPaymentSet);
    void PutCardNumber(const std::string& name, const Util::TString& number);

    // Null when it is absent.
    const Entry* Peek(std::string_view name, const GUID& set = kPaymentSet) const;
    // Nothing when it is absent or of another type.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const Entry* entry = Peek(name);
        const T* value = entry ? std::get_if<T>(&entry->value) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }
    // In the order of their addition.
    std::vector<std::string> Names() const;
    bool IsBeingEdited() const { return m_beforeEdit.has_value(); }

    HRESULT Add(CAttributeEx* attribute, bool isNew) override;
    HRESULT Remove(const char* name, const GUID& set, bool permanently) override;
    HRESULT Find(const char* name, const GUID& set, CAttributeEx** attribute) override;
    HRESULT BeginEdit(LockReturnInfoType* lock) override;
    HRESULT CommitEdit() override;
    HRESULT EndEdit() override;
    HRESULT CompleteAdditions() override;
    HRESULT Validate() override;

private:
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static Entries Duplicate(const Entries& entries);
    Entries::const_iterator Position(std::string_view name, const GUID& set) const;
    void Replace(Entry entry);

    Entries m_entries;
    std::optional<Entries> m_beforeEdit;
};

// The references to attributes that were handed out and not released.
struct AttributeReferences {
    int held = 0;
};

}  // namespace standin
