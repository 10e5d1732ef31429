// The interview about the ways in which the company gets paid.
#pragma once

#include "platform/host/Commands.h"

// Both starts and rejoins it: the address tells the page what is known already and where to resume.
HRESULT OnStartPaymentMethodsInterview(const CArguments& arguments, const ZQCommandMap* map);
