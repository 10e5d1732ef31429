// Finding the open Receive Payments form. The host has two, with and without an alert bar about the payment
// account, and the state of that account decides which of them is in use.
#pragma once

#include "platform/windows/Types.h"

class COnlinePaymentParentFormUI;

// Null when the form is not open, or has no hook.
COnlinePaymentParentFormUI* FindReceivePaymentsHook();

// The form that is to take an authorisation, for which a dismissed alert bar counts too; null when it is not
// open.
HWND FindReceivePaymentsForAuthorization();
