// Speed of the fixed-point operations the fight leans on. Each loop walks a table of varied operands so that the
// compiler cannot fold the work and branch prediction sees realistic data.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPRandom.h"

using FPLibrary::Fix64;

namespace {

constexpr size_t OperandCount = 1024; // a power of two: the index wraps with a mask

const std::vector<Fix64>& Operands()
{
    static const std::vector<Fix64> values = [] {
        std::mt19937_64 engine(1);
        std::vector<Fix64> out;
        for (size_t i = 0; i < OperandCount; ++i) // game-sized values, -32768 .. 32768, with full fractions
            out.push_back(Fix64::FromRaw(int64_t(engine() >> 16) - (int64_t(1) << 47)));
        return out;
    }();
    return values;
}

template <class Op>
void RunBinary(benchmark::State& state, Op op)
{
    const std::vector<Fix64>& v = Operands();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(v[i & (OperandCount - 1)], v[(i + 7) & (OperandCount - 1)]));
        ++i;
    }
}

void Fix64Add(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64 b) { return a + b; });
}
void Fix64Mul(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64 b) { return a * b; });
}
void Fix64Div(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64 b) { return a / b; });
}
void Fix64Sqrt(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64) { return Fix64::Sqrt(Fix64::Abs(a)); });
}
void Fix64Sin(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64) { return Fix64::Sin(a); });
}
void Fix64Acos(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64) { return Fix64::Acos(Fix64::FromRaw(a.RawValue() >> 15)); });
}
void Fix64Atan2(benchmark::State& state)
{
    RunBinary(state, [](Fix64 a, Fix64 b) { return Fix64::Atan2(a, b); });
}

void FPVectorNormalize(benchmark::State& state)
{
    // Lengths of a stage, below 128: the sum of squares of the wider operands runs past the range, and the wrapping
    // products give the square root a negative number.
    RunBinary(state, [](Fix64 a, Fix64 b) {
        const Fix64 x = Fix64::FromRaw(a.RawValue() >> 8);
        const Fix64 y = Fix64::FromRaw(b.RawValue() >> 8);
        return FPLibrary::FPVector(x, y, x - y).normalized();
    });
}

void FPQuaternionSlerp(benchmark::State& state)
{
    const FPLibrary::FPQuaternion from = FPLibrary::FPQuaternion::Euler(Fix64(0), Fix64(10), Fix64(0));
    RunBinary(state, [&](Fix64 a, Fix64) {
        return FPLibrary::FPQuaternion::Slerp(from, FPLibrary::FPQuaternion::Euler(Fix64(0), a, Fix64(0)), Fix64::Half);
    });
}

void FPRandomRange(benchmark::State& state)
{
    FPLibrary::FPRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Next(Fix64(-1), Fix64(1)));
}

} // namespace

BENCHMARK(Fix64Add);
BENCHMARK(Fix64Mul);
BENCHMARK(Fix64Div);
BENCHMARK(Fix64Sqrt);
BENCHMARK(Fix64Sin);
BENCHMARK(Fix64Acos);
BENCHMARK(Fix64Atan2);
BENCHMARK(FPVectorNormalize);
BENCHMARK(FPQuaternionSlerp);
BENCHMARK(FPRandomRange);
