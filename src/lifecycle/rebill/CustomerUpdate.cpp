#include "src/lifecycle/rebill/CustomerUpdate.h"

#include "platform/host/Names.h"
#include "src/lifecycle/rebill/ItemUpdate.h"
#include "src/pagedata/Lists.h"

namespace {

constexpr SendFlags kCustomerFlags = {"SEND_CUSTOMER_CREATE", "SEND_CUSTOMER_UPDATE"};

RebillField ServiceId(const CName& customer) {
    const Util::TString id = GetRebillCustomerId(customer);
    return id.IsEmpty() ? Rebill::Null("customerId") : RebillField{"customerId", id};
}

// Both states are given one creation time, which is thus sent but never a change.
RebillFields CustomerFields(const CName& customer, const CName& dated, bool deleted, bool moved) {
    const bool isCustomer = customer.GetType() == NameType::kCustomer;
    return {
        ServiceId(customer),
        Rebill::Id(customer),
        Rebill::CreationTime(dated),
        {"name", customer.GetName()},
        {"fName", customer.GetFirst()},
        {"lName", customer.GetLast()},
        {"email", customer.GetEmail()},
        {"accNo", customer.GetNoteOrAccNum()},
        Rebill::Status(customer, deleted),
        Rebill::Taxable(customer.GetSalesTaxCode()),
        {"GetType", isCustomer ? "NYTPE_CUSTOMER" : "OTHERS", RebillField::kComparedOnly},
        {"CustomerOrJob", moved ? "YES" : "", RebillField::kComparedOnly},
    };
}

}  // namespace

bool CustomerUpdate::IsEligible(const CAbstractEdListElement& element) const {
    const auto* name = dynamic_cast<const CName*>(&element);
    return name && name->IsValid() && name->GetType() == NameType::kCustomer;
}

bool CustomerUpdate::IsEnabledByTaskQueue(CUSTOMER_ITEM_OPERATION operation) const {
    return IsRebillOperationWanted(operation, kCustomerFlags, {kCustomerFlags});
}

bool CustomerUpdate::CollectFields(const CAbstractEdListElement& element, CUSTOMER_ITEM_OPERATION operation) {
    const auto& customer = dynamic_cast<const CName&>(element);
    const PreviousState previous(element);
    const CName* old = previous.As<CName>();
    if (!old) return false;

    const bool merged = customer.GetMatchValue() != old->GetMatchValue();
    const bool isPlainEdit = operation == CUSTOMER_ITEM_OPERATION::kUpdate && !merged &&
                             customer.GetIsHidden() == old->GetIsHidden();
    if (customer.IsJob() && !isPlainEdit) return false;

    const bool deleted = operation == CUSTOMER_ITEM_OPERATION::kDelete || customer.IsJob();
    const bool moved = !merged && customer.GetParentRootRecNum() != old->GetParentRootRecNum();
    m_customer = {CustomerFields(customer, customer, deleted, moved),
                  CustomerFields(*old, customer, old->IsDeleted(), /*moved=*/false)};
    m_salesTax = CItemUpdate::SalesTaxChange(customer.GetTaxItem(), old->GetTaxItem());
    return true;
}

bool CustomerUpdate::HasChanges(CUSTOMER_ITEM_OPERATION) const {
    return m_customer.Differs() || m_salesTax.Differs();
}

Util::TString CustomerUpdate::BuildTaskData() const {
    RebillObject data(m_customer.current);
    data.Add("salesTax", RebillObject(m_salesTax.current));
    return data.Text();
}
