#include "bench/voice/MixerAllocations.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <span>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Dsp.h"

// glibc's own allocator, under the names that it keeps for programs that wrap it.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* memory, std::size_t size);

namespace VoiceBench {
namespace {

constexpr std::size_t c_KeptStacks = 16;
constexpr int c_StackDepth = 40;

struct Stack {
    std::array<void*, c_StackDepth> Frames{};
    int Depth = 0;
};

thread_local bool t_IsMixer = false;
thread_local bool t_Tracing = false;
std::atomic<std::uint64_t> s_Allocations = 0;
// The stacks of the first allocations, each written once by the thread that claimed its slot.
std::array<Stack, c_KeptStacks> s_Stacks;
std::atomic<std::size_t> s_StacksClaimed = 0;
std::atomic<std::size_t> s_StacksWritten = 0;
std::atomic<bool> s_SeenMixer = false;
// The thread that mixed last: one that mixed before and now only plays, say, is no longer the mixer.
std::atomic<pthread_t> s_Mixer{};
std::atomic<std::int64_t> s_ProcessorNanoseconds = 0;

std::int64_t ThreadNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

void Note() {
    if (!t_IsMixer || pthread_equal(s_Mixer.load(std::memory_order_relaxed), pthread_self()) == 0) {
        return;
    }
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    // What the unwinder allocates for itself is counted above, but not traced again.
    if (t_Tracing) {
        return;
    }
    const std::size_t slot = s_StacksClaimed.fetch_add(1, std::memory_order_relaxed);
    if (slot >= c_KeptStacks) {
        return;
    }
    t_Tracing = true;
    s_Stacks[slot].Depth = backtrace(s_Stacks[slot].Frames.data(), c_StackDepth);
    t_Tracing = false;
    s_StacksWritten.fetch_add(1, std::memory_order_release);
}

/// Changes nothing; it only learns which thread mixes.
class MixerMark : public Engine::Audio::Dsp {
public:
    void Process(std::span<float> /*samples*/) override {
        t_IsMixer = true;
        s_Mixer.store(pthread_self(), std::memory_order_relaxed);
        s_SeenMixer.store(true, std::memory_order_relaxed);
        // What the thread spent since its previous block; a thread that mixes for the first time starts its count.
        const std::int64_t now = ThreadNanoseconds();
        if (m_Counting && pthread_equal(m_Thread, pthread_self()) != 0) {
            s_ProcessorNanoseconds.fetch_add(now - m_Previous, std::memory_order_relaxed);
        }
        m_Thread = pthread_self();
        m_Previous = now;
        m_Counting = true;
    }

private:
    pthread_t m_Thread{};
    bool m_Counting = false;
    std::int64_t m_Previous = 0;
};

}  // namespace

void MixerAllocations::Watch() {
    // The unwinder loads its library at its first use, which the mixer's thread must not be the one to pay for.
    std::array<void*, 4> frames{};
    backtrace(frames.data(), static_cast<int>(frames.size()));
    Engine::Audio::MainMixer().Master()->AddDsp(0, std::make_shared<MixerMark>());
}

std::uint64_t MixerAllocations::Count() {
    return s_Allocations.load(std::memory_order_relaxed);
}

double MixerAllocations::ProcessorSeconds() {
    return static_cast<double>(s_ProcessorNanoseconds.load(std::memory_order_relaxed)) / 1e9;
}

void MixerAllocations::KeepStacksFromNow() {
    s_StacksWritten.store(0, std::memory_order_relaxed);
    s_StacksClaimed.store(0, std::memory_order_relaxed);
}

void MixerAllocations::PrintStacks() {
    const std::size_t kept = std::min(s_StacksWritten.load(std::memory_order_acquire), c_KeptStacks);
    for (std::size_t slot = 0; slot < kept; ++slot) {
        fmt::print(stderr, "allocation {} on the mixer's thread:\n", slot + 1);
        std::fflush(stderr);
        backtrace_symbols_fd(s_Stacks[slot].Frames.data(), s_Stacks[slot].Depth, STDERR_FILENO);
    }
}

bool MixerAllocations::HasSeenMixer() {
    return s_SeenMixer.load(std::memory_order_relaxed);
}

}  // namespace VoiceBench

extern "C" void* malloc(std::size_t size) {
    VoiceBench::Note();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    VoiceBench::Note();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, std::size_t size) {
    VoiceBench::Note();
    return __libc_realloc(memory, size);
}
