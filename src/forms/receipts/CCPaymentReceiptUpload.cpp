#include "src/forms/receipts/CCPaymentReceiptUpload.h"

#include <memory>

#include "platform/host/Configuration.h"
#include "platform/host/Date.h"
#include "platform/host/HostBridge.h"
#include "platform/host/Json.h"
#include "platform/host/TaskQueue.h"
#include "platform/windows/Files.h"
#include "platform/windows/SystemState.h"
#include "platform/windows/Threads.h"
#include "platform/windows/Time.h"
#include "src/support/Escaping.h"
#include "src/support/Format.h"
#include "src/support/LoadedLibrary.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/UsageTracking.h"

namespace {

constexpr size_t kLongestUserName = 256;
constexpr uint16_t kTaskPriority = 8;
constexpr int64_t kTaskLifetimeSeconds = 45 * 24 * 60 * 60;

// Not Util::TString, whose copies share a block without a lock.
struct WorkerBlock {
    std::string path;
    std::string transactionId;
    std::string authId;
};

Util::TString WindowsUserName() {
    char name[kLongestUserName + 1];
    DWORD size = sizeof name;
    return GetUserNameA(name, &size) ? name : "";
}

Util::TString TaskData(const Util::TString& user, const Util::TString& transactionId,
                       const Util::TString& path) {
    const auto pair = [](const char* name, const Util::TString& value) {
        return JSONCreator::JSONNameValuePair(name, JsonEscaped(value), true);
    };
    return JSONCreator::JSONHelperEmitNameValueArray(
        "", {pair("systemUser", user), pair("transactionID", transactionId), pair("pdfPath", path)});
}

Util::TString TaskTime(int64_t time) {
    const std::tm utc = SystemTimeAndTimeTConverter::gmtime(time);
    char text[50] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace

CCPaymentReceiptUpload::CC_UPLOAD_RET_VALUE CCPaymentReceiptUpload::UploadPDF(
    const Util::TString& path, TRANSACTION_TYPE type, const Util::TString& transactionId) {
    if (type == kNoTransaction) return kNothingToUpload;
    const bool queueFirst =
        KillSwitchHelper::getInstance().IsFeatureKeyExistAndEnabled(kReceiptUploadSwitches, "UploadViaPTQ");
    const Util::TString authId = PexUtils::GetCompanyFileAuthId();

    const auto track = [&](const char* state, const char* message) {
        TrackPaymentsEvent(state, transactionId, authId, message);
    };
    const auto uploadLater = [&] {
        if (UploadReceiptViaPTQ(path, transactionId)) return kHandled;
        track("PEX_UPLOAD_PTQ_FAILBACK", "Add payments upload receipt task to PTQ failed");
        return UpdateReceiptInPayAPIViaThread(path, transactionId, authId);
    };

    // The last event of each road marks its end, not its success.
    CC_UPLOAD_RET_VALUE result = kHandled;
    if (queueFirst) {
        track("PEX_UPLOAD_TASK_VIA_PTQ_START", "Uploading payments MTL receipt via PTQ started");
        result = uploadLater();
        track("PEX_UPLOAD_PTQ_TASK_ADDED", "Adding payments receipt upload task to PTQ is done");
    } else {
        track("PEX_UPLOAD_IN_MAIN_THREAD_START", "Uploading payments MTL receipt in main thread started");
        if (!UpdateReceiptInPayAPI(path, transactionId, authId)) {
            track("PEX_UPLOAD_DIRECT_UPLOAD_FAILBACK", "Direct upload of payments receipt failed");
            result = uploadLater();
        }
        track("PEX_UPLOAD_DIRECT_UPLOAD_COMPLETED",
              "Add payments upload receipt task via direct upload is done");
    }
    return result;
}

bool CCPaymentReceiptUpload::UploadReceiptViaPTQ(const Util::TString& path,
                                                 const Util::TString& transactionId) {
    using namespace DBTaskQueue;
    try {
        if (!DBTaskQueueManagement::IsTaskQueueFeatureEnabled()) return false;
        const Util::TString user = WindowsUserName();
        if (!ReceiptFileExists(path)) {
            ZQ_LOG_ERROR(
                "PDF File not found before Adding to Task Queue. (PEX_UploadPDFToDirectToServer) "
                "Current System User: %s, MachineID: %s, File Path: %s",
                user.c_str(), GetMachineID().c_str(), path.c_str());
            return false;
        }
        const int64_t now = _time64(nullptr);
        const Util::Status status = DBTaskQueueManagement::AddMachineSpecificTask(
            TASK_TYPE::kReceiptUpload, TaskData(user, transactionId, path).c_str(), transactionId.c_str(),
            LINKED_ENTITY_TYPE::kPayment, TaskTime(now).c_str(), kTaskPriority,
            TaskTime(now + kTaskLifetimeSeconds).c_str());
        return status.GetFormatStr() == "Succeeded";
    } catch (const CTaskQueueException&) {
        ZQ_LOG_ERROR("Unable to add task of PDF upload ");
        return false;
    }
}

bool CCPaymentReceiptUpload::UpdateReceiptInPayAPI(Util::TString path, Util::TString transactionId,
                                                   Util::TString authId) {
    const auto fail = [](const char* reason) {
        ZQ_LOG_ERROR("PEX_UpdateReceiptInPayAPI:: %s", reason);
        return false;
    };
    if (path.IsEmpty()) return false;
    try {
        const LoadedLibrary bridge(HostBridge::kLibrary);
        if (!bridge) return fail("Failed to load HostBridge");
        auto* upload =
            bridge.Find<HostBridge::UpdatePaymentsReceiptToPayAPI>("UpdatePaymentsReceiptToPayAPI");
        if (!upload) return fail("Failed to load function UpdatePaymentsReceiptToPayAPI from HostBridge");
        if (!upload(_bstr_t(path.view()).Get(), _bstr_t(transactionId.view()).Get(),
                    _bstr_t(authId.view()).Get()))
            return fail("error in UpdatePaymentsReceiptToPayAPI");
        return true;
    } catch (...) {
        return fail("Encountered Exception");
    }
}

CCPaymentReceiptUpload::CC_UPLOAD_RET_VALUE CCPaymentReceiptUpload::UpdateReceiptInPayAPIViaThread(
    Util::TString path, Util::TString transactionId, Util::TString authId) {
    auto block = std::make_unique<WorkerBlock>(WorkerBlock{path.str(), transactionId.str(), authId.str()});
    if (_beginthread(RunWorker, 0, block.get()) == kThreadNotStarted) {
        ZQ_LOG_ERROR("Exception in PEX_UpdateReceiptInPayAPIViaThread");
        return kNotStarted;
    }
    static_cast<void>(block.release());  // The worker's now.
    return kHandled;
}

void CCPaymentReceiptUpload::RunWorker(void* block) {
    const std::unique_ptr<WorkerBlock> texts(static_cast<WorkerBlock*>(block));
    UpdateReceiptInPayAPI(texts->path, texts->transactionId, texts->authId);
}

void CCPaymentReceiptUpload::TrackPaymentsEvent(Util::TString state, Util::TString transactionId,
                                                Util::TString authId, Util::TString message) {
    TrackReceiptEvent("CCPaymentReceiptUpload", state, transactionId, authId, message);
}

bool ReceiptFileExists(const Util::TString& path) {
    struct _stat64 status;
    return _stat64(path.c_str(), &status) == 0;
}

void TrackReceiptEvent(const char* sender, const Util::TString& state, const Util::TString& transactionId,
                       const Util::TString& authId, const Util::TString& message) {
    try {
        const Util::TString text = Format(
            "Feature=PaymentsMTLReceipt, action_type=%s, state=%s, transactionid=%s, payments_auth_id=%s, "
            "action_message=%s",
            sender, state.c_str(), transactionId.c_str(), authId.c_str(), message.c_str());
        TrackUsageEvent(UsageEvent::kPayments, text.c_str());
    } catch (...) {
        ZQ_LOG_ERROR("%s::TrackEvent Encountered Exception", sender);
    }
}
