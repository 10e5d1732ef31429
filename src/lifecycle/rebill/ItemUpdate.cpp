#include "src/lifecycle/rebill/ItemUpdate.h"

#include <iterator>

#include "platform/host/Names.h"
#include "platform/host/Preferences.h"

using DBTaskQueue::LINKED_ENTITY_TYPE;
using DBTaskQueue::TASK_TYPE;

namespace {

constexpr SendFlags kLineItemFlags = {"SEND_LINE_ITEM_CREATE", "SEND_LINE_ITEM_UPDATE"};
constexpr SendFlags kSalesTaxFlags = {"SEND_SALES_TAX_CREATE", "SEND_SALES_TAX_UPDATE"};

const char* GetItemTypeName(ItemType type) {
    // By the value of the type.
    static constexpr const char* kNames[] = {
        "Service",        "Inventory",       "Assembly",  "Non-inventory Part", "Fixed Asset",
        "Other Charge",   "Subtotal",        "Group",     "Discount",           "Payment",
        "Sales Tax Item", "Sales Tax Group", "Group End",
    };
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

// Both states are given one creation time, which is thus sent but never a change.
RebillFields LineItemFields(const CItem& item, const CItem& dated) {
    return {
        Rebill::Id(item),
        Rebill::CreationTime(dated),
        {"name", item.GetName()},
        Rebill::Taxable(item.GetSalesTaxCode()),
        {"desc", item.GetLongDesc()},
        Rebill::Price("price", item),
        Rebill::Status(item),
        {"type", GetItemTypeName(item.GetType())},
    };
}

RebillFields SalesTaxFields(const CItem& item, const CItem& dated) {
    const PrefsTag* preferences = PrefGetPrefHandle();
    RebillFields fields = Rebill::TaxItem(item, dated);
    fields.push_back(Rebill::Flag("salesTaxEnabled", preferences && preferences->GetSalesTaxEnabled()));
    return fields;
}

RebillFields UnsentId(const CItem& item) {
    RebillField id = Rebill::Id(item);
    id.form = RebillField::kComparedOnly;
    return {id};
}

}  // namespace

RebillChange CItemUpdate::SalesTaxChange(const CItem& item, const CItem& old) {
    if (item.GetRecNum() == 0) return {UnsentId(item), UnsentId(old)};
    return {SalesTaxFields(item, item), SalesTaxFields(old, item)};
}

bool CItemUpdate::IsEligible(const CAbstractEdListElement& element) const {
    return dynamic_cast<const CItem*>(&element) != nullptr;
}

void CItemUpdate::Configure(const CAbstractEdListElement& element) {
    const ItemType type = dynamic_cast<const CItem&>(element).GetType();
    m_isSalesTax = type == ItemType::kSalesTax || type == ItemType::kSalesTaxGroup;
}

bool CItemUpdate::IsEnabledByTaskQueue(CUSTOMER_ITEM_OPERATION operation) const {
    return IsRebillOperationWanted(operation, m_isSalesTax ? kSalesTaxFlags : kLineItemFlags,
                                   {kLineItemFlags, kSalesTaxFlags});
}

bool CItemUpdate::CollectFields(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation) {
    if (operation == CUSTOMER_ITEM_OPERATION::kDelete) {
        m_change = {.current = {Rebill::Id(element), Rebill::Status(element, /*deleted=*/true)}};
        return true;
    }
    if (!element.IsValid()) return false;
    const PreviousState previous(element);
    const CItem* old = previous.As<CItem>();
    if (!old) return false;

    const auto& item = dynamic_cast<const CItem&>(element);
    m_change = m_isSalesTax ? SalesTaxChange(item, *old)
                            : RebillChange{LineItemFields(item, item), LineItemFields(*old, item)};
    return true;
}

bool CItemUpdate::HasChanges(CUSTOMER_ITEM_OPERATION operation) const {
    return operation == CUSTOMER_ITEM_OPERATION::kDelete || m_change.Differs();
}

Util::TString CItemUpdate::BuildTaskData() const {
    return RebillObject(m_change.current).Text();
}

TASK_TYPE CItemUpdate::GetTaskType() const {
    return m_isSalesTax ? TASK_TYPE::kSalesTaxItemChanged : TASK_TYPE::kItemChanged;
}

LINKED_ENTITY_TYPE CItemUpdate::GetLinkedEntityType() const {
    return m_isSalesTax ? LINKED_ENTITY_TYPE::kSalesTaxItem : LINKED_ENTITY_TYPE::kItem;
}
