#pragma once

#include <array>

#include "crypto/math/PrimeField.h"

namespace crypto {

// The affine point (x / z^2, y / z^3), each coordinate in Montgomery form. A z of zero, as in a new
// point, is the point at infinity.
struct JacobianPoint {
    BigNum x;
    BigNum y;
    BigNum z;

    bool IsFinite() const { return !z.IsZero(); }
};

// The group law of y^2 = x^3 + ax + b over a prime field (IEEE 1363, A.10.4 and A.10.5). As in
// PrimeField, the first failure is kept in Status().
class ECCurveContext {
public:
    // The values of a that make doubling cheaper.
    enum class CoefficientKind { Zero = 0, One = 1, MinusThree = -3, Other = -1 };

    ECCurveContext(ByteView prime, ByteView a);

    BigNumStatus Status() const { return m_field.Status(); }
    PrimeField& Field() { return m_field; }
    CoefficientKind Kind() const { return m_kind; }

    // `coordinates` is the affine X and then Y, big-endian and equally long. ECSetupPoint does not check
    // that they lie on the curve; ECToAffine needs a finite point.
    void ECSetupPoint(JacobianPoint& point, ByteView coordinates);
    void ECToAffine(ByteSpan coordinates, const JacobianPoint& point);

    void Copy(JacobianPoint& result, const JacobianPoint& point);
    void ECDoubleJacobian(JacobianPoint& point);
    // For any two distinct objects, also when their points are equal, opposite or at infinity.
    void ECAddJacobian(JacobianPoint& sum, const JacobianPoint& addend);

private:
    CoefficientKind ECSelectDoublingTerm();
    void DoublingTerm(BigNum& m, const JacobianPoint& point);
    void Rescale(BigNum& u, BigNum& s, const JacobianPoint& point, const BigNum& z);

    PrimeField m_field;
    BigNum m_a;
    CoefficientKind m_kind = CoefficientKind::Other;
    std::array<BigNum, 6>
        m_registers;  // of ECDoubleJacobian and ECAddJacobian, kept to spare their allocations
    BigNum m_term;    // of their two helpers
};

}  // namespace crypto
