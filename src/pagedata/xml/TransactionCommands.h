// The commands through which a page asks about, changes or starts a single transaction.
#pragma once

#include "src/pagedata/DataCommand.h"

class CGetZQTransactionIDForRecNum : public DataCommand {
public:
    CGetZQTransactionIDForRecNum() : DataCommand(WebOnly{"zqw:GetZQTransactionIDForRecNum"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// Leaves the page with the empty text for a name that is no customer's.
class CGetExportableIDForZQName : public DataCommand {
public:
    CGetExportableIDForZQName() : DataCommand(WebOnly{"zqw:GetExportableIDForZQName"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// Answers by calling a script function of the page.
class CGetTransactionIds : public DataCommand {
public:
    CGetTransactionIds() : DataCommand(WebOnly{"zqw:GetZQTransactionIDs"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// Stores in a received payment what the service said of its electronic check.
class CUpdateOnlineCheckDetails : public DataCommand {
public:
    CUpdateOnlineCheckDetails() : DataCommand(WebOnly{"zqw:UpdateOnlineCheckDetails"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CLaunchInvoiceForm : public DataCommand {
public:
    CLaunchInvoiceForm() : DataCommand(WebOnly{"zqw:LaunchInvoiceForm"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};
