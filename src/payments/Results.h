// The component's own result codes.
#pragma once

#include "platform/windows/Types.h"

// The payment type has no payment object, and no fields.
inline constexpr HRESULT kNoPaymentObject = MakeHResult(0x800416CF);
// The full card number is not known, or is not that of the card on the transaction.
inline constexpr HRESULT kCardNumberMismatch = MakeHResult(0x800416D3);
// The card-entry page gave no result, or the user could not sign in.
inline constexpr HRESULT kNoPageResult = MakeHResult(0x8004910E);
// The card-entry page reported no success.
inline constexpr HRESULT kPageReportedFailure = MakeHResult(0x8004910F);
// The customer page did not store the card.
inline constexpr HRESULT kCardNotStored = MakeHResult(0x80049128);
