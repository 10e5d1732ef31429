// Steps of a payment that the card hooks and the e-check part share.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/host/Ledger.h"
#include "src/payments/ReceivePayment.h"

using PaymentPtr = std::unique_ptr<ReceivePayment>;

// Gives the factory's result. The payment can be null after a success.
HRESULT MakePayment(CTransaction& transaction, PaymentPtr& payment, const char* source = nullptr);

// Whether the host lets this user void the transaction; tells him when it does not.
bool IsVoidAllowed(const CTransaction& transaction);

// Whether the user may see stored card numbers.
bool MaySeeCardNumbers();
// Nothing when the host cannot read it. Each read goes into the audit trail.
std::optional<Util::TString> StoredCardNumber(const CName& customer);

// The method under which payments of the host's own payment network are booked.
bool IsPaymentNetworkMethod(const CPayMeth& method);

// Sets a flag for a scope.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_earlier(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_flag = m_earlier; }

private:
    bool& m_flag;
    bool m_earlier;
};
