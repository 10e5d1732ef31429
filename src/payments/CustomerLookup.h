#pragma once

#include "platform/windows/Automation.h"

// The list identifier of the customer of this full name, as a BSTR that the caller frees; empty when the host
// cannot make one. For an unknown name `id` stays as it is.
extern "C" ZQ_EXPORT void GetCustomerID(const char* name, BSTR* id);
