#include "crypto/math/Kernels.h"

#include <algorithm>
#include <iterator>

// With a sanitizer's checks on every access, the unrolled code takes minutes to compile for no gain.
// Clang builds only the fuzzers, which are always sanitised.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__clang__)
#define UNROLL_FULLY
#else
#define UNROLL_FULLY _Pragma("GCC unroll 64")
#endif

namespace crypto {
namespace {

// The three-limb sum of one column of a product. The fixed kernels work column by column, so
// the sum stays in registers and each output limb is stored once.
class Column {
public:
    [[gnu::always_inline]] void Add(WideLimb value) {
        m_sum += value;
        m_overflow += m_sum < value;
    }

    [[gnu::always_inline]] void AddTwice(const Column& other) {
        Add(other.m_sum << 1);
        m_overflow += other.m_overflow << 1 | High(other.m_sum) >> (kLimbBits - 1);
    }

    [[gnu::always_inline]] Limb Lowest() const { return Low(m_sum); }

    // Hands out the finished limb; the rest carries into the next column.
    [[gnu::always_inline]] Limb Shift() {
        const Limb finished = Lowest();
        m_sum = static_cast<WideLimb>(m_overflow) << kLimbBits | High(m_sum);
        m_overflow = 0;
        return finished;
    }

private:
    WideLimb m_sum = 0;
    Limb m_overflow = 0;
};

// The lowest i for which x[i] * y[column - i] exists when both have `limbs` limbs.
constexpr std::size_t FirstTerm(std::size_t column, std::size_t limbs) {
    return column < limbs ? 0 : column - limbs + 1;
}

// A Montgomery reduction ends below 2n, with `carry` as its top bit.
void SubtractModulusOnce(Limb* value, Limb carry, const Limb* n, std::size_t count) {
    if (carry != 0 || CompareLimbs(value, n, count) >= 0) SubLimbs(value, value, n, count);
}

template <std::size_t N>
void Multiply(Limb* out, const Limb* a, const Limb* b) {
    Column sum;
    UNROLL_FULLY
    for (std::size_t column = 0; column < 2 * N; ++column) {
        const std::size_t end = std::min(column + 1, N);
        UNROLL_FULLY
        for (std::size_t i = FirstTerm(column, N); i < end; ++i)
            sum.Add(MulWide(a[i], b[column - i]));
        out[column] = sum.Shift();
    }
}

template <std::size_t N>
void Square(Limb* out, const Limb* a) {
    Column sum;
    UNROLL_FULLY
    for (std::size_t column = 0; column < 2 * N; ++column) {
        const std::size_t end = (column + 1) / 2;
        Column crossProducts;
        UNROLL_FULLY
        for (std::size_t i = FirstTerm(column, N); i < end; ++i)
            crossProducts.Add(MulWide(a[i], a[column - i]));
        sum.AddTwice(crossProducts);
        if (column % 2 == 0) sum.Add(MulWide(a[column / 2], a[column / 2]));
        out[column] = sum.Shift();
    }
}

// Each of the low N columns chooses the multiple of n that clears it. Those factors wait in
// `out`, where the high columns overwrite each one just after its last use.
template <std::size_t N>
void MontReduce(Limb* out, Limb* t, const Limb* n, Limb nPrime) {
    Column sum;
    UNROLL_FULLY
    for (std::size_t column = 0; column < 2 * N; ++column) {
        const std::size_t end = std::min(column, N);
        sum.Add(t[column]);
        UNROLL_FULLY
        for (std::size_t i = FirstTerm(column, N); i < end; ++i)
            sum.Add(MulWide(out[i], n[column - i]));
        if (column < N) {
            out[column] = sum.Lowest() * nPrime;
            sum.Add(MulWide(out[column], n[0]));
            sum.Shift();
        } else {
            out[column - N] = sum.Shift();
        }
    }
    SubtractModulusOnce(out, sum.Lowest(), n, N);
}

template <std::size_t N>
constexpr FixedKernels kUnrolled{N, Multiply<N>, Square<N>, MontReduce<N>};

constexpr FixedKernels kFixedKernels[] = {
    kUnrolled<2>, kUnrolled<4>, kUnrolled<6>, kUnrolled<8>, kUnrolled<11>, kUnrolled<16>, kUnrolled<32>,
};

}  // namespace

void MultiplyLimbs(Limb* out, const Limb* a, std::size_t aCount, const Limb* b, std::size_t bCount) {
    std::fill_n(out, bCount, 0);
    for (std::size_t i = 0; i < aCount; ++i)
        out[i + bCount] = MulAddRow(out + i, b, bCount, a[i]);
}

void SquareLimbs(Limb* out, const Limb* a, std::size_t count) {
    // Every cross product occurs twice: sum them once, double, then add the squares.
    std::fill_n(out, count, 0);
    for (std::size_t i = 0; i < count; ++i)
        out[i + count] = MulAddRow(out + 2 * i + 1, a + i + 1, count - i - 1, a[i]);
    AddLimbs(out, out, out, 2 * count);

    Limb carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const WideLimb low = MulWide(a[i], a[i]) + out[2 * i] + carry;
        const WideLimb high = WideLimb{out[2 * i + 1]} + High(low);
        out[2 * i] = Low(low);
        out[2 * i + 1] = Low(high);
        carry = High(high);
    }
}

void MontReduceLimbs(Limb* out, Limb* t, const Limb* n, std::size_t count, Limb nPrime) {
    // Row i clears t[i], which then keeps the row's carry until all carries are added at once.
    for (std::size_t i = 0; i < count; ++i)
        t[i] = MulAddRow(t + i, n, count, t[i] * nPrime);
    SubtractModulusOnce(out, AddLimbs(out, t + count, t, count), n, count);
}

const FixedKernels* FindFixedKernels(std::size_t limbs) {
    const auto* found = std::ranges::find(kFixedKernels, limbs, &FixedKernels::limbs);
    return found == std::end(kFixedKernels) ? nullptr : found;
}

}  // namespace crypto
