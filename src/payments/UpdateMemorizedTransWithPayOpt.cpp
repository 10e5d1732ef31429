#include "src/payments/UpdateMemorizedTransWithPayOpt.h"

#include "platform/host/Configuration.h"
#include "platform/host/Edition.h"
#include "platform/host/MemorizedTransactions.h"
#include "platform/host/Permissions.h"
#include "platform/host/Preferences.h"
#include "platform/host/Progress.h"
#include "platform/host/Resources.h"
#include "platform/windows/Time.h"
#include "src/payments/CreditCardPayment.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"
#include "src/support/ScopeExit.h"
#include "src/support/Transactions.h"

namespace {

// Any value but these two prevents the update.
constexpr const char* kIniSection = "Payments";
constexpr const char* kIniKey = "UpdateMemorizedTransactions";
constexpr int32_t kRunOnce = 0;
constexpr int32_t kRunAgain = 1;

// States of the company's online-invoicing payment service.
constexpr int32_t kOnlineInvoicingSignedUp = 1;
constexpr int32_t kOnlineInvoicingActive = 4;

constexpr int16_t kProgressTable = 2800;
constexpr int16_t kProgressTitle = 167;
constexpr int16_t kProgressText = 17;

int32_t IniSetting() {
    return _UtilGetPrivateProfileInt(kIniSection, kIniKey, kRunOnce, GetZQDataIniFileName());
}

bool IsDue(const PrefsTag& prefs) {
    const int32_t setting = IniSetting();
    return setting == kRunAgain || (setting == kRunOnce && !prefs.IsPayOptionUpdatedForMemoizedTxnStatus());
}

// The user did not ask for the update, so a refusal is not shown.
bool MayCreateInvoices() {
    const PermissionErrorMode previous = PermissionSetErrorMode(kHidePermissionErrors);
    const ScopeExit restore([=] { PermissionSetErrorMode(previous); });
    return FeaturePermissionAvailable(TViewToFeature(TVIEW_INVOICE), UserAction::kCreate, true);
}

bool HasOnlineInvoicing() {
    const int32_t status = GetZQOBLevel2Status();
    return status == kOnlineInvoicingActive ||
           (status == kOnlineInvoicingSignedUp && IsOnlinePaymentEnabled());
}

void UpdateInvoice(CMTrans& memorized) {
    const RecNum recNum = memorized.GetMasterRecNum();
    InvoiceRef invoice;
    if (FAILED(OpenInvoice(recNum, invoice)) || !invoice) {
        ZQ_LOG_ERROR("Failed to create invoice for recum %d.", static_cast<int32_t>(recNum));
        return;
    }
    LockReturnInfoType lock;
    invoice->AcquireWriteLock(&lock);
    if (lock.outcome != LockReturnInfoType::kLocked) return;

    CUpdateMemorizedTransWithPayOpt::SetInvoicePayOptions(invoice.get());
    memorized.ReplaceTrans(invoice->GetTEditHandle());
    invoice->FinishEdit();
}

// Gives the length of the list.
int32_t UpdateEveryInvoice() {
    EdListViewIter list(GetMTransListPtr(), EdListViewIter::kWholeList, EdListViewIter::kAll);
    const int32_t count = list.GetTotal();
    DoWorking(GetZQWinInstance(), count, kProgressTable, kProgressTitle, kProgressText);
    const ScopeExit endProgress(EndWorking);

    CMTrans memorized;
    for (list.First(memorized); memorized.IsValid(); list.Next(memorized)) {
        if (memorized.IsGroup()) continue;
        if (memorized.GetView() == TVIEW_INVOICE) UpdateInvoice(memorized);
        Percent(1, false);
    }
    return count;
}

}  // namespace

bool CUpdateMemorizedTransWithPayOpt::UpdateMemorizedTransactionsWithPayOptions() {
    const DWORD start = GetTickCount();
    PrefsTag* prefs = PrefGetPrefHandle();
    if (!prefs || !CreditCardPayment::UserHasSPA() || !IsDue(*prefs) || !MayCreateInvoices()) return false;

    CFeatureLock lock;
    LockReturnInfoType info;
    if (!lock.AcquireLock(&info, GetZQWinInstance(), LockedFeature::kMemorizedPayOptions, 0)) {
        ZQ_LOG_INFO("Failed to aquirelock while updating the memorized transactions with pay options");
        return false;
    }
    const int32_t count = UpdateEveryInvoice();
    lock.Unlock();

    if (IniSetting() == kRunAgain)
        _UtilWritePrivateProfileString(kIniSection, kIniKey, "0", GetZQDataIniFileName());
    prefs->SetPayOptionUpdatedForMemoizedTxnStatus(1);
    ZQ_LOG_INFO("Time taken to update online pay options for %d memorized transaction is %d ms", count,
                static_cast<int32_t>(GetTickCount() - start));
    return true;
}

bool CUpdateMemorizedTransWithPayOpt::SetInvoicePayOptions(CInvoice* invoice) {
    if (!invoice) return false;
    CInvoice::PayOptions options = CInvoice::kPayByCardOrBank;
    if (HasOnlineInvoicing()) {
        if (!invoice->IsEligibleForOnlinePayment()) return false;
    } else if (!PrefGetPrefHandle()->GetZorvatEmail().IsEmpty()) {
        options = invoice->GetPayOptions();
    }
    invoice->SetPayOptions(options);
    return true;
}

void UpdatePaymentOptionsForMemorizedTransactions() {
    Guarded(__func__, [] { CUpdateMemorizedTransWithPayOpt::UpdateMemorizedTransactionsWithPayOptions(); });
}
