// The source of the host's context values "PaymentServices.*", and the component's account status
// queries. For the user-interface thread only. The host's exceptions pass through every member.
#pragma once

#include "platform/host/ContextData.h"

class ZQ_EXPORT PaymentServicesCDS final : public ACM::IContextDataSource, public CNotify<CNotifyTracking> {
public:
    // Null outside InitComponent and UninitComponent, either of which may be called twice.
    static PaymentServicesCDS* g_pPmtSvcs;

    static void InitComponent();
    static void UninitComponent();
    static PaymentServicesCDS& GetInstance() { return *g_pPmtSvcs; }

    ~PaymentServicesCDS() override = default;

    // An unknown key fails and leaves `value` as it is.
    Util::Status GetValue(Util::TString key, Util::Variant& value) override;
    bool IsDebugCDS() const override { return false; }
    // Reports the values as usage events.
    void OnNotify(const CNotifyTracking* notification) override;

    // `status` is a PaafStatus. Both are 0 unless one user works alone in an edition with the feature.
    static void QueryPaafStatus(int16_t& hasPaaf, int16_t& status);
    // Tells the user when the payment account is not yet enabled; true when it did.
    static bool ExecutePaafNotEnabledCommand(Util::TString priorityCode);

    // 1 when the company's payment-network account is valid. Unless forced, an answer is kept for a day.
    static int16_t QueryZorvatStatus(bool force);

    // "Unknown" when the user's value was never set; untouched when the user has no value store.
    static void QueryUserSPAStatus(Util::Variant& value);
    static void QueryFTUCompleteStatus(Util::Variant& value);
    static void SetUserSPAStatus(const Util::TString& status);

    static void QueryInstantFundingEligibleStatus(Util::Variant& value);
    static void QueryIsRebillMerchant(Util::Variant& value);
    // As the number yyyymmdd.
    static void QueryPaymentLinkSentDate(Util::Variant& value);

private:
    PaymentServicesCDS() = default;

    static void QueryCCSale(Util::Variant& value, Util::TString name, int days);
    static void FindCCTransactionInfo(Util::Variant& value, Util::TString name);
    // Both set true when there is such a transaction, and otherwise leave `value` as it is.
    static void QueryInvoices90Days(Util::Variant& value);
    static void QuerySalesReceipts90Days(Util::Variant& value);
    static void CheckAcceptsCC(Util::Variant& value);
};
