// HostKernel: what the edition may launch, and what the current user may do. The host tells the user
// of a refusal when `showMessage` is set.
#pragma once

#include <cstdint>

#include "platform/host/Status.h"

class CAbstractEdListElement;

// The features whose launch needs approval.
namespace ProgramFeature {
inline constexpr int32_t kTerminalDownload = 68;
inline constexpr int32_t kAuthorizeFunds = 1030;
inline constexpr int32_t kCaptureFunds = 1031;
inline constexpr int32_t kKeyEnteredChecks = 1038;
inline constexpr int32_t kCardProcessing = 1053;
inline constexpr int32_t kProcessingOptions = 1059;
inline constexpr int32_t kAddCheckProcessing = 1060;
inline constexpr int32_t kLinkAccount = 1062;
}  // namespace ProgramFeature

// The features for which a user is given rights.
namespace UserFeature {
inline constexpr int32_t kSales = 2;
inline constexpr int32_t kInvoices = 3;
inline constexpr int32_t kCredits = 4;
inline constexpr int32_t kReceivePayments = 6;
inline constexpr int32_t kChecks = 16;
inline constexpr int32_t kDeposits = 18;
inline constexpr int32_t kCardNumbers = 174;
}  // namespace UserFeature

namespace UserAction {
inline constexpr int32_t kView = 0;
inline constexpr int32_t kCreate = 1;
inline constexpr int32_t kPrint = 3;
inline constexpr int32_t kModify = 4;
inline constexpr int32_t kDelete = 5;
}  // namespace UserAction

namespace ListAction {
inline constexpr int32_t kView = 3;
inline constexpr int32_t kAdd = 4;
inline constexpr int32_t kModify = 5;
}  // namespace ListAction

class ApproveLaunchFeature {
public:
    ApproveLaunchFeature(int32_t feature, int32_t action, bool showMessage);
    Util::Status ApproveAll() const;

private:
    int32_t m_feature;
    bool m_showMessage;
};

bool FeaturePermissionAvailable(int32_t feature, int32_t action, bool showMessage);
// `probe` is any element of the list.
bool ListPermissionAvailable(int32_t listType, int32_t subType, int32_t action,
                             const CAbstractEdListElement& probe, bool showMessage, int32_t reserved);

// The user feature that governs the transactions of a view.
int32_t TViewToFeature(int32_t view);

enum PermissionErrorMode { kShowPermissionErrors = 0, kHidePermissionErrors = 1 };
// Returns the mode that was in force.
PermissionErrorMode PermissionSetErrorMode(PermissionErrorMode mode);
