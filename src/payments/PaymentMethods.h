// Telling card methods from the company's other payment methods.
#pragma once

#include "platform/host/Enumerations.h"
#include "platform/windows/Types.h"

class CPayMeth;

// The type that a well-known name stands for, whatever its case; kOther for any other name.
extern "C" ZQ_EXPORT PayMethod InferTypeFromPaymentMethodName(const char* name);

// The method's type, or what its name stands for when that is kOther.
PayMethod EffectiveType(const CPayMeth& method);

// Debit and gift cards are not among these.
constexpr bool IsCreditCardType(PayMethod type) {
    return type == PayMethod::kAmericanExpress || type == PayMethod::kDiscover ||
           type == PayMethod::kMasterCard || type == PayMethod::kVisa || type == PayMethod::kUnknownCard;
}
