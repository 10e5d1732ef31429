// The commands that give the deposits-and-fees page what the company has recorded. Those of the first
// generation talk to the bridge's tool only.
#pragma once

#include "src/pagedata/DataCommand.h"

// Both payment commands answer the page even when they fail, with an empty text.
class CGetReconMerchantAccountPaymentsData : public DataCommand {
public:
    CGetReconMerchantAccountPaymentsData() : DataCommand("get_recon_merchant_account_payments_data") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetReconMerchantAccountPaymentsData2 : public DataCommand {
public:
    CGetReconMerchantAccountPaymentsData2() : DataCommand("get_recon_merchant_account_payments_data2") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// The fees paid from one named account to another.
class CGetReconMerchantAccountFeesData : public DataCommand {
public:
    CGetReconMerchantAccountFeesData() : DataCommand("get_recon_merchant_account_fees_data") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetReconMerchantAccountFeesData2 : public DataCommand {
public:
    CGetReconMerchantAccountFeesData2() : DataCommand("get_recon_merchant_account_fees_data2") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetReconMerchantAccountBatchData : public DataCommand {
public:
    CGetReconMerchantAccountBatchData() : DataCommand("get_recon_merchant_account_batch_data") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetEInvoicedTransactionsForRecon : public DataCommand {
public:
    CGetEInvoicedTransactionsForRecon() : DataCommand(WebOnly{"zqw:get_eInvoicedTransactionsForRecon"}) {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};
