#include "bench/voice/MixerAllocations.h"

#include <atomic>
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

thread_local bool t_IsMixer = false;
std::atomic<std::uint64_t> s_Allocations = 0;
std::atomic<bool> s_SeenMixer = false;

void Note() {
    if (t_IsMixer) {
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

/// Changes nothing; it only learns which thread mixes.
class MixerMark : public Engine::Audio::Dsp {
public:
    void Process(std::span<float> /*samples*/) override {
        t_IsMixer = true;
        s_SeenMixer.store(true, std::memory_order_relaxed);
    }
};

}  // namespace

void MixerAllocations::Watch() {
    Engine::Audio::MainMixer().Master()->AddDsp(0, std::make_shared<MixerMark>());
}

std::uint64_t MixerAllocations::Count() {
    return s_Allocations.load(std::memory_order_relaxed);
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
