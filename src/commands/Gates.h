// The questions that a command asks before it acts. True lets it go on. The host explains a refusal to
// the user, so a command that is stopped shows nothing of its own and returns S_OK.
#pragma once

#include <initializer_list>

#include "platform/host/Permissions.h"

// False when the payment account awaits activation; the activation command has then been run.
bool PassesActivation(const char* priorityCode);

// Takes a ProgramFeature.
bool IsLaunchApproved(int32_t feature);

// Asks for each UserAction of the UserFeature in turn, up to the first refusal.
bool HasRights(int32_t feature, std::initializer_list<int32_t> actions);

// Whether the user may view and change the chart of accounts.
bool HasAccountListRights();

// Whether the user may create, print and change received payments.
bool MayManagePayments();
