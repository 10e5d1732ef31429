/*
 * Keeps typed values in shared entries, identified by name and set together, and hands them out
 * through reference objects. A reference from Find shares its entry with the container, so a write
 * through it changes the container at once, whereas Copy and copying a container duplicate the
 * entries. BeginEdit takes a snapshot, CommitEdit renews it and EndEdit returns to it, so changes
 * that were not committed are lost.
 */
#include "standin/host/company/Attributes.h"

#include <algorithm>

#include "platform/host/CardRecord.h"
#include "standin/Faults.h"
#include "standin/World.h"

namespace standin {
namespace {

using Entry = Attributes::Entry;

CAttributeEx* NewReference(std::shared_ptr<Entry> entry);

// A base outside the template, so that Add can reach the entry by one dynamic_cast whatever
// interface the reference has.
struct Referent {
    std::shared_ptr<Entry> entry;
};

template <class Interface>
class Reference : public Interface, public Referent {
public:
    explicit Reference(std::shared_ptr<Entry> referent) : Referent{std::move(referent)} {
        // Paired with the decrement in Release, so held is the number of references not yet
        // released.
        ++The<AttributeReferences>().held;
    }

    AttributeDataTypeTag GetDataType() const override { return entry->type; }
    HRESULT GetValue(int32_t& value) const override { return Read(value); }
    HRESULT GetValue(BalType& value) const override { return Read(value); }
    HRESULT GetValue(DateType32& value) const override { return Read(value); }
    using Interface::SetValue;
    HRESULT SetValue(int32_t value) override { return Write(value); }
    HRESULT SetValue(const BalType& value) override { return Write(value); }
    HRESULT SetValue(const DateType32& value) override { return Write(value); }

    // The copy gets an entry of its own, so writing to it leaves the original alone. It needs its
    // own Release.
    CAttributeEx* Copy() const override {
        return Fails("CAttributeEx::Copy") ? nullptr : NewReference(std::make_shared<Entry>(*entry));
    }
    // The object deletes itself, so it must come from new and must not be used afterwards.
    void Release() override {
        --The<AttributeReferences>().held;
        delete this;
    }

protected:
    template <class T>
    HRESULT Read(T& value) const {
        // The type asked for must be the one held: reading an int32_t from an amount fails and
        // leaves value unchanged.
        if (Fails("CAttributeEx::GetValue") || !std::holds_alternative<T>(entry->value)) return E_FAIL;
        value = std::get<T>(entry->value);
        return S_OK;
    }

    template <class T>
    HRESULT Write(const T& value) {
        // A write cannot change the kind of value, which keeps the entry's type tag true.
        if (Fails("CAttributeEx::SetValue") || !std::holds_alternative<T>(entry->value)) return E_FAIL;
        entry->value = value;
        return S_OK;
    }
};

template <class Interface>
class TextReference : public Reference<Interface> {
public:
    using Reference<Interface>::Reference;
    using Reference<Interface>::SetValue;

    const Util::TString& GetZQStringValue() const override {
        // NewReference picks this class only for the text and card number types, whose values are
        // created as a TString.
        return std::get<Util::TString>(this->entry->value);
    }
    HRESULT SetValue(const char* value) override { return this->Write(Util::TString(value)); }
};

class CardNumberReference final : public TextReference<CCreditCardNumberAttributeEx> {
public:
    using TextReference::TextReference;

    const Util::TString& GetMaskedZQStringValue() const override {
        const Util::TString masked = CARCreditCardPmtData::GetMaskedCreditCardNumber(GetZQStringValue());
        // The result is a reference, so the masked text has to be stored in the entry. It is
        // replaced only when it differs, which leaves text that earlier callers still refer to in
        // place. The method can be const because the entry is reached through a pointer.
        if (masked != entry->masked) entry->masked = masked;
        return entry->masked;
    }
};

CAttributeEx* NewReference(std::shared_ptr<Entry> entry) {
    switch (entry->type) {
        case kTextAttribute: return new TextReference<CStringAttributeEx>(std::move(entry));
        case kCardNumberAttribute: return new CardNumberReference(std::move(entry));
        default: return new Reference<CAttributeEx>(std::move(entry));
    }
}

// The alternative chosen here decides which GetValue and SetValue will work later. A type without
// a blank value gives nullopt, which CreateAttributeEx reports as E_INVALIDARG.
std::optional<Attributes::Value> BlankValue(AttributeDataTypeTag type) {
    switch (type) {
        case kIntegerAttribute: return 0;
        case kAmountAttribute: return BalType();
        case kDateAttribute: return DateType32();
        case kTextAttribute:
        case kCardNumberAttribute: return Util::TString();
        default: return std::nullopt;
    }
}

}  // namespace

// An edit open on the other container is not carried over.
Attributes::Attributes(const Attributes& other)
    : CAttributeContainer(), m_entries(Duplicate(other.m_entries)) {}

Attributes& Attributes::operator=(const Attributes& other) {
    // An edit open on this container stays open, so a later EndEdit undoes the assignment too.
    m_entries = Duplicate(other.m_entries);
    return *this;
}

// Copying only the pointers would share the entries, and a write through a reference would then
// change the snapshot as well.
Attributes::Entries Attributes::Duplicate(const Entries& entries) {
    Entries twins;
    for (const auto& entry : entries)
        twins.push_back(std::make_shared<Entry>(*entry));
    return twins;
}

Attributes::Entries::const_iterator Attributes::Position(std::string_view name, const GUID& set) const {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const auto& entry) { return entry->name == name && entry->set == set; });
}

// An existing entry is overwritten in place, so it keeps its position, and references already
// handed out see the new value.
void Attributes::Replace(Entry entry) {
    const auto position = Position(entry.name, entry.set);
    if (position == m_entries.end())
        m_entries.push_back(std::make_shared<Entry>(std::move(entry)));
    else
        **position = std::move(entry);
}

void Attributes::Put(const std::string& name, Value value, const GUID& set) {
    // Indexed by the variant's alternative, so the order must follow that of Value: a text has
    // index 3 and becomes kTextAttribute. A card number is a text too and could not be told apart,
    // hence PutCardNumber.
    constexpr AttributeDataTypeTag kTypeOfAlternative[] = {kIntegerAttribute, kAmountAttribute,
                                                           kDateAttribute, kTextAttribute};
    // Braces evaluate from left to right, so the index is read before value is moved from.
    Replace({name, set, kTypeOfAlternative[value.index()], std::move(value)});
}

void Attributes::PutCardNumber(const std::string& name, const Util::TString& number) {
    Replace({name, kPaymentSet, kCardNumberAttribute, number});
}

// The entry stays the container's; the pointer must not be kept past its removal.
const Entry* Attributes::Peek(std::string_view name, const GUID& set) const {
    const auto position = Position(name, set);
    return position == m_entries.end() ? nullptr : position->get();
}

std::vector<std::string> Attributes::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_entries)
        names.push_back(entry->name);
    return names;
}

HRESULT Attributes::Add(CAttributeEx* attribute, bool /*isNew*/) {
    if (Fails("CAttributeContainer::Add")) return E_FAIL;
    // Only the entry is taken over, not the reference object, so the caller must still release the
    // attribute. Later writes through it reach the container.
    const std::shared_ptr<Entry>& entry = dynamic_cast<Referent&>(*attribute).entry;
    if (Peek(entry->name, entry->set)) return kAttributeExists;
    m_entries.push_back(entry);
    return S_OK;
}

HRESULT Attributes::Remove(const char* name, const GUID& set, bool /*permanently*/) {
    if (Fails("CAttributeContainer::Remove")) return E_FAIL;
    const auto position = Position(name, set);
    if (position == m_entries.end()) return kAttributeNotFound;
    // This drops only the container's share; a reference still held keeps the entry alive.
    m_entries.erase(position);
    return S_OK;
}

// Each hit makes a new reference, which the caller has to release.
HRESULT Attributes::Find(const char* name, const GUID& set, CAttributeEx** attribute) {
    if (Fails("CAttributeContainer::Find")) return E_FAIL;
    const auto position = Position(name, set);
    if (position == m_entries.end()) return kAttributeNotFound;
    *attribute = NewReference(*position);
    return S_OK;
}

HRESULT Attributes::BeginEdit(LockReturnInfoType* lock) {
    // Edits do not nest: a second BeginEdit fails until EndEdit has closed the first.
    if (Fails("CAttributeContainer::BeginEdit") || m_beforeEdit) return E_FAIL;
    lock->outcome = LockReturnInfoType::kLocked;
    m_beforeEdit = Duplicate(m_entries);
    return S_OK;
}

HRESULT Attributes::CommitEdit() {
    if (Fails("CAttributeContainer::CommitEdit") || !m_beforeEdit) return E_FAIL;
    // The edit stays open. With 5 at BeginEdit, 7 at CommitEdit and 9 set afterwards, EndEdit
    // brings back 7; without the commit it would bring back 5.
    m_beforeEdit = Duplicate(m_entries);
    return S_OK;
}

HRESULT Attributes::EndEdit() {
    if (!m_beforeEdit) return E_FAIL;
    // The restored entries are the snapshot's twins, so references obtained before this point no
    // longer write into the container and must be fetched again with Find.
    m_entries = std::move(*m_beforeEdit);
    m_beforeEdit.reset();
    return S_OK;
}

HRESULT Attributes::CompleteAdditions() {
    return Fails("CAttributeContainer::CompleteAdditions") ? E_FAIL : S_OK;
}

HRESULT Attributes::Validate() {
    return Fails("CAttributeContainer::Validate") ? E_FAIL : S_OK;
}

}  // namespace standin

// The new attribute belongs to no container until it is passed to Add.
HRESULT CAttributeEx::CreateAttributeEx(const char* name, const GUID& set, AttributeDataTypeTag type,
                                        CAttributeEx** attribute) {
    if (standin::Fails("CAttributeEx::CreateAttributeEx")) return E_FAIL;
    const auto value = standin::BlankValue(type);
    if (!name || !value) return E_INVALIDARG;
    *attribute =
        standin::NewReference(std::make_shared<standin::Entry>(standin::Entry{name, set, type, *value}));
    return S_OK;
}

CAttributeEx::~CAttributeEx() = default;
CStringAttributeEx::~CStringAttributeEx() = default;
CCreditCardNumberAttributeEx::~CCreditCardNumberAttributeEx() = default;
