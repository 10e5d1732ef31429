// Modular exponentiation beside GMP's mpz_powm, on the same full-length operands. The two take turns,
// so that a busy machine slows both alike. The aim for "times_gmp" is at most 2.5.
#include <benchmark/benchmark.h>

#include <chrono>

#include "crypto/math/ModExp.h"
#include "tests/crypto/math/Reference.h"

namespace crypto {
namespace {

void ModExpBesideGmp(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const auto bits = static_cast<size_t>(state.range(0));
    Numbers numbers;
    const mpz_class n = numbers.OfBits(bits) | 1;
    const mpz_class e = numbers.OfBits(bits);
    const mpz_class a = numbers.Below(n);
    const BigNum base = Big(a), exponent = Big(e), modulus = Big(n);

    BigNum result;
    Seconds ours{}, gmp{};
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = Clock::now();
        const BigNumStatus status = BigNumModExp(base, exponent, modulus, result);
        const auto middle = Clock::now();
        const mpz_class expected = Power(a, e, n);
        gmp += Clock::now() - middle;
        ours += middle - start;
        state.SetIterationTime(Seconds(middle - start).count());
        if (status != BigNumStatus::Ok || Mpz(result) != expected) return state.SkipWithError("wrong power");
    }
    state.counters["gmp_us"] = benchmark::Counter(gmp.count() * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["times_gmp"] = ours / gmp;
}

BENCHMARK(ModExpBesideGmp)->Arg(1024)->Arg(2048)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crypto
