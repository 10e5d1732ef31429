#include "crypto/math/Montgomery.h"

#include <algorithm>

#include "crypto/math/Kernels.h"

namespace crypto {
namespace {

// The result's buffer is the workspace as well, so a result that is used again costs no allocation
// and the intermediate values are wiped with it. In units of the modulus's length it holds the
// reduced value (1), the product (2) and room to pad each operand (1 + 1).
constexpr size_t kWorkspaceUnits = 5;

// The limbs of x at the full length, copied to `room` only when x is shorter.
const Limb* Padded(const BigNum& x, size_t size, Limb* room) {
    if (x.Size() == size) return x.Limbs().data();
    std::fill(std::ranges::copy(x.Limbs(), room).out, room + size, 0);
    return room;
}

// Without `kernels`, the loops do the work. One object given as both operands is squared.
BigNumStatus MultiplyAndReduce(const FixedKernels* kernels, const BigNum& a, const BigNum& b, const BigNum& n,
                               Limb nPrime, BigNum& result) {
    const size_t size = n.Size();
    if (a.Size() > size || b.Size() > size) return BigNumStatus::NotReduced;
    CRYPTO_TRY(result.Reserve(kWorkspaceUnits * size));
    Limb* product = result.Data() + size;
    const Limb* x = Padded(a, size, product + 2 * size);
    const Limb* y = &a == &b ? x : Padded(b, size, product + 3 * size);

    if (kernels) {
        x == y ? kernels->square(product, x) : kernels->multiply(product, x, y);
        kernels->reduce(result.Data(), product, n.Limbs().data(), nPrime);
    } else {
        x == y ? SquareLimbs(product, x, size) : MultiplyLimbs(product, x, size, y, size);
        MontReduceLimbs(result.Data(), product, n.Limbs().data(), size, nPrime);
    }
    result.SetLength(size);
    return BigNumStatus::Ok;
}

}  // namespace

BigNumStatus BigNumMontConstant(const BigNum& n, Limb& nPrime) {
    if (BigNumIsEven(n)) return BigNumStatus::BadModulus;
    // An odd number is its own inverse modulo 8, and each Newton step doubles the correct bits.
    const Limb low = n.Limbs().front();
    Limb inverse = low;
    for (unsigned correctBits = 3; correctBits < kLimbBits; correctBits *= 2)
        inverse *= 2 - low * inverse;
    nPrime = 0 - inverse;
    return BigNumStatus::Ok;
}

BigNumStatus BigNumToMont(const BigNum& a, const BigNum& n, BigNum& result) {
    if (BigNumCompare(a, n) >= 0) return BigNumStatus::NotReduced;
    BigNum shifted;
    CRYPTO_TRY(BigNumCopy(a, shifted));
    CRYPTO_TRY(BigNumShiftLeftLimbs(n.Size(), shifted));
    return BigNumMod(shifted, n, result);
}

BigNumStatus BigNumFromMont(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result) {
    BigNum one;
    CRYPTO_TRY(BigNumSetWord(1, one));
    return BigNumMontMul(a, one, n, nPrime, result);
}

BigNumStatus BigNumMontMul(const BigNum& a, const BigNum& b, const BigNum& n, Limb nPrime, BigNum& result) {
    return MultiplyAndReduce(FindFixedKernels(n.Size()), a, b, n, nPrime, result);
}

BigNumStatus BigNumMontSquare(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result) {
    return BigNumMontMul(a, a, n, nPrime, result);
}

BigNumStatus BigNumMontMulGeneric(const BigNum& a, const BigNum& b, const BigNum& n, Limb nPrime,
                                  BigNum& result) {
    return MultiplyAndReduce(nullptr, a, b, n, nPrime, result);
}

BigNumStatus BigNumMontSquareGeneric(const BigNum& a, const BigNum& n, Limb nPrime, BigNum& result) {
    return BigNumMontMulGeneric(a, a, n, nPrime, result);
}

}  // namespace crypto
