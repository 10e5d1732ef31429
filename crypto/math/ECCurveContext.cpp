#include "crypto/math/ECCurveContext.h"

namespace crypto {

ECCurveContext::ECCurveContext(ByteView prime, ByteView a) : m_field(prime) {
    m_field.Decode(m_a, a);
    m_kind = ECSelectDoublingTerm();
}

ECCurveContext::CoefficientKind ECCurveContext::ECSelectDoublingTerm() {
    if (m_a.IsZero()) return CoefficientKind::Zero;
    if (BigNumCompare(m_a, m_field.One()) == 0) return CoefficientKind::One;
    m_field.Add(m_term, m_a, m_field.One());
    m_field.Add(m_term, m_term, m_field.One());
    m_field.Add(m_term, m_term, m_field.One());
    return m_term.IsZero() ? CoefficientKind::MinusThree : CoefficientKind::Other;
}

void ECCurveContext::ECSetupPoint(JacobianPoint& point, ByteView coordinates) {
    m_field.Decode(point.x, coordinates.first(coordinates.size() / 2));
    m_field.Decode(point.y, coordinates.last(coordinates.size() / 2));
    m_field.Copy(point.z, m_field.One());
}

void ECCurveContext::ECToAffine(ByteSpan coordinates, const JacobianPoint& point) {
    BigNum zInverse, x, y;
    m_field.Copy(zInverse, point.z);
    m_field.Invert(zInverse);
    Rescale(x, y, point, zInverse);
    m_field.Encode(coordinates.first(coordinates.size() / 2), x);
    m_field.Encode(coordinates.last(coordinates.size() / 2), y);
}

void ECCurveContext::Copy(JacobianPoint& result, const JacobianPoint& point) {
    m_field.Copy(result.x, point.x);
    m_field.Copy(result.y, point.y);
    m_field.Copy(result.z, point.z);
}

// m = 3X^2 + aZ^4, which for a = -3 is 3(X - Z^2)(X + Z^2).
void ECCurveContext::DoublingTerm(BigNum& m, const JacobianPoint& point) {
    PrimeField& f = m_field;
    if (m_kind == CoefficientKind::MinusThree) {
        f.Square(m_term, point.z);
        f.Sub(m, point.x, m_term);
        f.Add(m_term, point.x, m_term);
        f.Mul(m_term, m, m_term);
    } else {
        f.Square(m_term, point.x);
    }
    f.Add(m, m_term, m_term);
    f.Add(m, m, m_term);
    if (m_kind == CoefficientKind::MinusThree || m_kind == CoefficientKind::Zero) return;

    f.Square(m_term, point.z);
    f.Square(m_term, m_term);
    if (m_kind != CoefficientKind::One) f.Mul(m_term, m_term, m_a);
    f.Add(m, m, m_term);
}

void ECCurveContext::ECDoubleJacobian(JacobianPoint& point) {
    if (!point.IsFinite()) return;
    PrimeField& f = m_field;
    auto& [x, y, z] = point;
    BigNum& m = m_registers[0];
    BigNum& s = m_registers[1];
    BigNum& t = m_registers[2];
    DoublingTerm(m, point);

    // Z' = 2YZ
    f.Mul(z, y, z);
    f.Double(z);
    // S = 4XY^2 and T = 8Y^4, both from 2Y^2
    f.Square(t, y);
    f.Double(t);
    f.Mul(s, x, t);
    f.Double(s);
    f.Square(t, t);
    f.Double(t);
    // X' = M^2 - 2S
    f.Square(x, m);
    f.Sub(x, x, s);
    f.Sub(x, x, s);
    // Y' = M(S - X') - T
    f.Sub(y, s, x);
    f.Mul(y, m, y);
    f.Sub(y, y, t);
}

// u = X z^2 and s = Y z^3.
void ECCurveContext::Rescale(BigNum& u, BigNum& s, const JacobianPoint& point, const BigNum& z) {
    if (BigNumCompare(z, m_field.One()) == 0) {
        m_field.Copy(u, point.x);
        m_field.Copy(s, point.y);
        return;
    }
    m_field.Square(m_term, z);
    m_field.Mul(u, point.x, m_term);
    m_field.Mul(m_term, m_term, z);
    m_field.Mul(s, point.y, m_term);
}

void ECCurveContext::ECAddJacobian(JacobianPoint& sum, const JacobianPoint& addend) {
    if (!addend.IsFinite()) return;
    if (!sum.IsFinite()) return Copy(sum, addend);
    PrimeField& f = m_field;
    auto& [x, y, z] = sum;
    auto& [u1, s1, t, m, w, r] = m_registers;

    // With both points over one denominator: W = U2 - U1, R = S2 - S1, T = U2 + U1, M = S2 + S1
    Rescale(u1, s1, sum, addend.z);
    Rescale(t, m, addend, z);
    f.Sub(w, t, u1);
    f.Sub(r, m, s1);
    if (w.IsZero() && r.IsZero()) return ECDoubleJacobian(sum);
    f.Add(t, t, u1);
    f.Add(m, m, s1);

    // Z' = Z1 Z2 W, which is zero for opposite points
    f.Mul(z, z, w);
    if (BigNumCompare(addend.z, f.One()) != 0) f.Mul(z, z, addend.z);
    // T becomes TW^2 and M becomes MW^3
    f.Mul(m, m, w);
    f.Square(w, w);
    f.Mul(t, t, w);
    f.Mul(m, m, w);
    // X' = R^2 - TW^2
    f.Square(x, r);
    f.Sub(x, x, t);
    // Y' = ((TW^2 - 2X')R - MW^3) / 2
    f.Sub(y, t, x);
    f.Sub(y, y, x);
    f.Mul(y, y, r);
    f.Sub(y, y, m);
    f.Halve(y);
}

}  // namespace crypto
