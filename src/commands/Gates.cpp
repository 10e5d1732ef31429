/*
 * Puts a command's questions to the host and the payment services, with the host's messages
 * switched on. Where several rights are needed, the first refusal ends the asking.
 */
#include "src/commands/Gates.h"

#include <algorithm>

#include "platform/host/Names.h"
#include "src/services/PaymentServicesCDS.h"

namespace {

constexpr bool kShowMessage = true;

bool HasAccountListRight(int32_t action) {
    return ListPermissionAvailable(static_cast<int32_t>(ListType::kAccounts), 0, action, CAccnt(),
                                   kShowMessage, 0);
}

}  // namespace

bool PassesActivation(const char* priorityCode) {
    // The call answers true when it has run the activation command, which means stop, so the
    // answer is turned round.
    return !PaymentServicesCDS::ExecutePaafNotEnabledCommand(priorityCode);
}

bool IsLaunchApproved(int32_t feature) {
    return ApproveLaunchFeature(feature, UserAction::kView, kShowMessage).ApproveAll().Succeeded();
}

bool HasRights(int32_t feature, std::initializer_list<int32_t> actions) {
    // An empty list of actions passes, because all_of is true when there is nothing to test.
    return std::ranges::all_of(
        actions, [=](int32_t action) { return FeaturePermissionAvailable(feature, action, kShowMessage); });
}

bool HasAccountListRights() {
    return HasAccountListRight(ListAction::kView) && HasAccountListRight(ListAction::kModify);
}

bool MayManagePayments() {
    return HasRights(UserFeature::kReceivePayments,
                     {UserAction::kCreate, UserAction::kPrint, UserAction::kModify});
}
