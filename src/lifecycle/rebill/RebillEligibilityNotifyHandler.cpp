// The command through which the host queues a notice of recurring-billing eligibility.
#include "platform/host/Commands.h"
#include "platform/host/Resources.h"
#include "platform/host/SystemEvents.h"
#include "src/lifecycle/rebill/RebillQueue.h"
#include "src/support/Guarded.h"
#include "src/support/Log.h"

namespace {

// The host's own module defines it, under a key without "zqw:".
class AddEligibilityNotifyTaskCommand final : public ZQCommand {
public:
    AddEligibilityNotifyTaskCommand() : ZQCommand(GetZQWinInstance(), "AddRebillEligibilityNotifyTask") {}

    HRESULT Execute(const CArguments& arguments, const ZQCommandMap*) const override {
        try {
            Util::TString data;
            if (!ZQ_VERIFY_AS(arguments.GetString("RebillData", data), "bVal")) return E_INVALIDARG;
            return QueueRebillTask({.type = DBTaskQueue::TASK_TYPE::kRebillEligibility,
                                    .data = data,
                                    .priority = 5,
                                    .lifetimeDays = 1});
        } catch (...) {
            ZQ_LOG_INFO("failed to execute add eligibily task command");
            return E_FAIL;
        }
    }
};

class CRebillEligibiltyCommandNotifyListener final : public CNotify<CNotifyInitMod> {
public:
    void OnNotify(const CNotifyInitMod*) override {
        Guarded("CRebillEligibiltyCommandNotifyListener::OnNotify",
                [] { ZQCommands.Add(std::make_unique<AddEligibilityNotifyTaskCommand>()); });
    }
};

CRebillEligibiltyCommandNotifyListener s_listener;

}  // namespace
