#include "src/payments/CustomerLookup.h"

#include "platform/host/Names.h"
#include "platform/shared/WideText.h"

void GetCustomerID(const char* name, BSTR* id) {
    if (!name || !id) return;
    CName customer;
    customer.StringToItem(name);
    if (!customer.IsValid()) return;

    char ident[kListIdentSize] = {};
    customer.GenerateListIdent(ident);
    *id = SysAllocString(Widen(ident).c_str());
}
