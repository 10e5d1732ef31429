#pragma once

#include "platform/host/Commands.h"
#include "platform/host/Enumerations.h"

// Presets a form's payment method, provided that the company has one of this name and type.
void PutPaymentMethod(CArguments& arguments, const char* name, PayMethod type);
