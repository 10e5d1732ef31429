// The copy of a receipt that the payment service keeps.
#include "platform/host/Configuration.h"
#include "platform/host/Ledger.h"
#include "src/forms/receipts/CCPaymentReceiptUpload.h"
#include "src/forms/receipts/ReceiptPrinters.h"
#include "src/support/Format.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/PrintEngine.h"
#include "src/support/ScopeExit.h"

namespace {
constexpr int kPrintAttempts = 2;
}

struct PrintCreditCardTransactionReceipt::PdfJob {
    Util::TString authId;
    Util::TString transactionId;
    Util::TString path;
};

bool PrintCreditCardTransactionReceipt::SaveAsPDF() {
    PdfJob job{.authId = PexUtils::GetCompanyFileAuthId()};
    if (!KillSwitchHelper::getInstance().IsFeatureEnabled(kReceiptUploadSwitches, "Enabled")) {
        ZQ_LOG_ERROR("PAYMENTS_MTL: MTL receipt upload disabled from Quorl");
        return false;
    }
    if (!m_settings.transaction->GetARCreditCardPmtData()) return false;

    try {
        return PrintAndUpload(job);
    } catch (...) {
        Track(job, "MTL_PAYMENTS_RECEIPT_EXCEPTION", "Exception while uploading payments receipt");
        ZQ_LOG_ERROR("PAYMENTS_MTL::Exception while saving PDF");
        return false;
    }
}

bool PrintCreditCardTransactionReceipt::PrintAndUpload(PdfJob& job) {
    job.transactionId = Record().GetClientTxnID();
    Track(job, "MTL_PAYMENTS_RECEIPT_UPDATE_START", "Payments transaction receipt generation started");

    if (!RpeInitPdfDriver(0, 0)) {
        ZQ_LOG_ERROR(
            "PAYMENTS_MTL: PDF Driver initialization failed while saving the PDF for PCCP transaction");
        Track(job, "MTL_PAYMENTS_RECEIPT_PDF_LIB_ISSUE", "PDF library initialization failed");
        return false;
    }
    const ScopeExit releaseDriver(RpeReleasePdfDriver);

    job.path = GetFileNamePrefix() + job.transactionId + ".pdf";
    if (!GetTempUniqueFilePath(job.path)) {
        ZQ_LOG_ERROR("PAYMENTS_MTL: Error while creating PDF file for uploading the PCCP Transaction");
        Track(job, "MTL_PAYMENTS_RECEIPT_TEMP_LOCATION_ISSUE", "Issue in receipt temp file location");
        return false;
    }
    RpeSetPdfFilePath(job.path.c_str());
    PrintWithRetry(job);

    // The upload is tried even without the file, as a driver may still be writing it.
    const bool exists = ReceiptFileExists(job.path);
    if (!exists) Track(job, "MTL_PAYMENTS_RECEIPT_PDF_STATUS", "PDF file does not exist: " + job.path);
    CCPaymentReceiptUpload().UploadPDF(job.path, CCPaymentReceiptUpload::kCardTransaction, job.transactionId);
    Track(job, "MTL_PAYMENTS_RECEIPT_UPDATE_END", "Upload payments receipt end");
    return exists;
}

void PrintCreditCardTransactionReceipt::PrintWithRetry(const PdfJob& job) {
    for (int attempt = 1; attempt <= kPrintAttempts; ++attempt) {
        const JOB_END_TYPE result = Print(kCustomerCopy);
        const bool written = RpeGetPdfJobStatus();
        const Util::TString status =
            Format("PrintPDF ResultCode = %d, PDFJob Status = %s, RetryCount = %d, FilePath = %s", result,
                   written ? "succeeded" : "failed", attempt, job.path.c_str());
        ZQ_LOG_ERROR("%s", status.c_str());
        Track(job, "MTL_PAYMENTS_RECEIPT_PRINT_STATUS", status);
        if (result != JOB_ABORTED && written) return;
    }
}

void PrintCreditCardTransactionReceipt::Track(const PdfJob& job, const char* state,
                                              const Util::TString& message) {
    TrackPaymentsEvent(state, job.transactionId, job.authId, message);
}

void PrintCreditCardTransactionReceipt::TrackPaymentsEvent(Util::TString state, Util::TString transactionId,
                                                           Util::TString authId, Util::TString message) {
    TrackReceiptEvent("PrintCreditCardTransactionReceipt", state, transactionId, authId, message);
}
