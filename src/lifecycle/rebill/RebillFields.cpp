#include "src/lifecycle/rebill/RebillFields.h"

#include <algorithm>

#include "platform/host/Json.h"
#include "platform/host/Names.h"
#include "platform/windows/Automation.h"
#include "src/pagedata/Lists.h"
#include "src/pagedata/PageText.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"

using Util::TString;

namespace {

// A byte of the host's code page beyond ASCII is not UTF-8, and so not JSON; its escape is both.
std::string AsciiJsonEscaped(std::string_view text) {
    const _bstr_t wide(JsonEscaped(text));
    std::string escaped;
    for (const char16_t character : std::u16string_view(wide.Get(), SysStringLen(wide.Get()))) {
        if (character < 0x80)
            escaped += static_cast<char>(character);
        else
            escaped += Format("\\u%04X", unsigned{character}).view();
    }
    return escaped;
}

}  // namespace

bool RebillChange::Differs() const {
    const auto [now, before] =
        std::ranges::mismatch(current, previous, {}, &RebillField::value, &RebillField::value);
    return now != current.end() && before != previous.end();
}

RebillObject::RebillObject(const RebillFields& fields) {
    for (const RebillField& field : fields)
        Add(field);
}

void RebillObject::Add(const RebillField& field) {
    if (field.form == RebillField::kComparedOnly) return;
    m_members.push_back(JSONCreator::JSONNameValuePair(field.name, AsciiJsonEscaped(field.value),
                                                       field.form == RebillField::kQuoted));
}

void RebillObject::Add(const char* name, const RebillObject& object) {
    if (object.m_members.empty())
        Add(Rebill::Null(name));
    else
        m_members.push_back(
            JSONCreator::JSONHelperEmitNameValueArray(Format("\"%s\"", name), object.m_members));
}

TString RebillObject::Text() const {
    return JSONCreator::JSONHelperEmitNameValueArray("", m_members);
}

namespace Rebill {

RebillField Null(const char* name) {
    return {name, "null", RebillField::kBare};
}

RebillField Flag(const char* name, bool value) {
    return {name, value ? "true" : "false", RebillField::kBare};
}

RebillField Id(const CAbstractEdListElement& element) {
    return {"extId", Format("%u", element.GetRecNum())};
}

RebillField CreationTime(const CAbstractEdListElement& element) {
    return {"extCreateTimeMillis", CreationMilliseconds(element), RebillField::kBare};
}

RebillField Status(const CAbstractEdListElement& element, bool deleted) {
    if (deleted) return {"status", "Deleted"};
    return {"status", element.GetIsHidden() ? "Inactive" : "Active"};
}

RebillField Taxable(const CSalesTaxCode& code) {
    return code.IsValid() ? Flag("taxable", code.IsTaxable()) : Null("taxable");
}

RebillField Price(const char* name, const CItem& item) {
    const BalType price = item.GetSalesPrice();
    return {name, price.HasValue() ? PriceText(price) : "0.0", RebillField::kBare};
}

RebillFields TaxItem(const CItem& item, const CItem& dated) {
    return {Id(item), CreationTime(dated), {"name", item.GetName()}, Price("rate", item), Status(item)};
}

}  // namespace Rebill
