#include <cstddef>
#include <cstdint>

// g++ calls __sanitizer_cov_trace_pc at the start of every block it instruments. libFuzzer learns from counters
// instead, so each block counts in a slot of one table that is hashed from its address. Two blocks may share a
// slot; with a million slots that seldom hides a new path.
extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* stop);

namespace {

constexpr std::size_t c_SlotCount = std::size_t{1} << 20;

std::uint8_t g_Counters[c_SlotCount];

struct Registration {
    Registration() { __sanitizer_cov_8bit_counters_init(g_Counters, g_Counters + c_SlotCount); }
};

const Registration c_Registration;

}  // namespace

extern "C" __attribute__((no_sanitize_coverage, no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_pc() {
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    g_Counters[(address ^ (address >> 20)) & (c_SlotCount - 1)]++;
}

// g++ also reports comparisons of floating-point numbers, which libFuzzer does not learn from.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
