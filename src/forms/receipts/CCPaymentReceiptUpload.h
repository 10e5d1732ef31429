// Getting a receipt's PDF to the payment service. The file must outlive the call: the host's task
// queue or a detached thread may read it later.
#pragma once

#include "platform/shared/TString.h"

// Tries one way after another until one takes the file: the bridge library at once (unless a kill switch
// prefers the queue), the task queue, and last the bridge library on a thread of its own.
class ZQ_EXPORT CCPaymentReceiptUpload {
public:
    enum TRANSACTION_TYPE { kNoTransaction = 0, kCardTransaction = 2 };
    // kHandled does not mean that the file has arrived.
    enum CC_UPLOAD_RET_VALUE { kNotStarted = 1, kHandled = 2, kNothingToUpload = 4 };

    CC_UPLOAD_RET_VALUE UploadPDF(const Util::TString& path, TRANSACTION_TYPE type,
                                  const Util::TString& transactionId);

private:
    bool UploadReceiptViaPTQ(const Util::TString& path, const Util::TString& transactionId);
    // May run on any thread that owns the three texts.
    static bool UpdateReceiptInPayAPI(Util::TString path, Util::TString transactionId, Util::TString authId);
    CC_UPLOAD_RET_VALUE UpdateReceiptInPayAPIViaThread(Util::TString path, Util::TString transactionId,
                                                       Util::TString authId);
    static void RunWorker(void* block);
    void TrackPaymentsEvent(Util::TString state, Util::TString transactionId, Util::TString authId,
                            Util::TString message);
};

// ---- Shared with the printer, which makes the file.

// The section of the kill switches.
inline constexpr const char* kReceiptUploadSwitches = "ZQDT_PAYMENTS_MTL";

bool ReceiptFileExists(const Util::TString& path);

// One step of a receipt's way, as a usage event of the class `sender`. Never throws.
void TrackReceiptEvent(const char* sender, const Util::TString& state, const Util::TString& transactionId,
                       const Util::TString& authId, const Util::TString& message);
