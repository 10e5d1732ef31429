// Modular exponentiation. The rules of BigNum.h apply; the time taken depends on the exponent's bits.
#pragma once

#include "crypto/Cancel.h"
#include "crypto/math/BigNum.h"

namespace crypto {

// a^e mod n. An a that is not below n gives NotReduced, and an even n gives BadModulus unless e is
// at most 3. `cancel` is polled at the start and once for each window of the exponent.
BigNumStatus BigNumModExp(const BigNum& a, const BigNum& e, const BigNum& n, BigNum& result,
                          const CancelCallback* cancel = nullptr);

// a^3 mod n by plain multiplication, for any n.
BigNumStatus BigNumModCube(const BigNum& a, const BigNum& n, BigNum& result,
                           const CancelCallback* cancel = nullptr);

}  // namespace crypto
