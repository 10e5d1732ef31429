/*
 * Decides whether features and lists may be used, by looking them up in the sets of refused items
 * in Permissions. What is not in a set is allowed unless the fault switch steps in. A refusal may
 * also leave a message in the Journal.
 */
#include "standin/host/Permissions.h"

#include "platform/host/Enumerations.h"
#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/Texts.h"
#include "standin/World.h"

using standin::Fails;
using standin::Permissions;
using standin::Printf;
using standin::The;

namespace {

void Refuse(bool showMessage, const std::string& text) {
    // Both the caller and the current error mode have to want the message; the refusal itself does
    // not depend on it.
    if (showMessage && The<Permissions>().errorMode == kShowPermissionErrors)
        The<standin::Journal>().Add({standin::Journal::kShown, text});
}

}  // namespace

ApproveLaunchFeature::ApproveLaunchFeature(int32_t feature, int32_t /*action*/, bool showMessage)
    : m_feature(feature), m_showMessage(showMessage) {}

Util::Status ApproveLaunchFeature::ApproveAll() const {
    // A fault counts as a refusal and skips the lookup.
    if (!Fails("ApproveLaunchFeature::ApproveAll") &&
        !The<Permissions>().unapprovedFeatures.contains(m_feature))
        return {};
    Refuse(m_showMessage, Printf("Feature %d is not available.", m_feature));
    return {E_FAIL, "Not approved"};
}

bool FeaturePermissionAvailable(int32_t feature, int32_t action, bool showMessage) {
    // Rights are pairs: denying {7, 2} refuses action 2 on feature 7 but leaves action 3 allowed.
    if (!Fails("FeaturePermissionAvailable") && !The<Permissions>().deniedRights.contains({feature, action}))
        return true;
    Refuse(showMessage, Printf("You lack permission %d for feature %d.", action, feature));
    return false;
}

bool ListPermissionAvailable(int32_t listType, int32_t /*subType*/, int32_t action,
                             const CAbstractEdListElement& /*probe*/, bool showMessage,
                             int32_t /*reserved*/) {
    if (!Fails("ListPermissionAvailable") &&
        !The<Permissions>().deniedListRights.contains({listType, action}))
        return true;
    Refuse(showMessage, Printf("You lack permission %d for list %d.", action, listType));
    return false;
}

int32_t TViewToFeature(int32_t view) {
    // Any view other than the invoice view counts as sales.
    return view == TVIEW_INVOICE ? UserFeature::kInvoices : UserFeature::kSales;
}

PermissionErrorMode PermissionSetErrorMode(PermissionErrorMode mode) {
    // Returns the former mode, so a caller can silence messages for a while and then restore it.
    return std::exchange(The<Permissions>().errorMode, mode);
}
