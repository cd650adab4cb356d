/*
 * Counts heap allocations and releases on chosen threads, so that a test can show that a thread
 * makes none. Each entry point or sanitizer hook reports to NoteAllocation or NoteFree, which add
 * to the totals only if the calling thread has its flag set. The totals are shared by all watched
 * threads and are not reset, so callers compare two readings.
 */
#include "tests/link/microphone/ThreadAllocations.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers bring allocators of their own, which tell of each allocation through a hook. g++ ships no header
// that declares it.
#define THREAD_ALLOCATIONS_HOOKED 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#else
#define THREAD_ALLOCATIONS_HOOKED 0
#endif

namespace Testing {
namespace {

// The flag is read inside malloc itself, so it must need no initialiser at run time; constinit
// makes the compiler enforce that.
constinit thread_local bool t_AllocationsWatched = false;
std::atomic<std::int64_t> s_Allocations = 0;
std::atomic<std::int64_t> s_Frees = 0;

}  // namespace

void NoteAllocation() {
    if (t_AllocationsWatched) {
        // Relaxed order is enough, because the counter guards no other data.
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

void NoteFree() {
    if (t_AllocationsWatched) {
        s_Frees.fetch_add(1, std::memory_order_relaxed);
    }
}

#if THREAD_ALLOCATIONS_HOOKED
namespace {

void OnSanitizerMalloc(const volatile void* /*pointer*/, std::size_t /*size*/) {
    NoteAllocation();
}

void OnSanitizerFree(const volatile void* /*pointer*/) {
    NoteFree();
}

}  // namespace
#endif

void ThreadAllocations::WatchThisThread() {
#if THREAD_ALLOCATIONS_HOOKED
    // The static makes the installation happen once, however many threads call. It comes before
    // the flag is set, so what it allocates itself is not counted for a thread watched for the
    // first time.
    static const int installed = __sanitizer_install_malloc_and_free_hooks(&OnSanitizerMalloc, &OnSanitizerFree);
    static_cast<void>(installed);
#endif
    t_AllocationsWatched = true;
}

std::int64_t ThreadAllocations::Count() {
    return s_Allocations.load();
}

std::int64_t ThreadAllocations::Frees() {
    return s_Frees.load();
}

}  // namespace Testing

#if !THREAD_ALLOCATIONS_HOOKED

// The C library's own entry points, which its malloc family calls too.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void __libc_free(void* pointer) noexcept;

void* malloc(std::size_t size) noexcept {
    Testing::NoteAllocation();
    // Forwarding to malloc here would call this very function without end.
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Testing::NoteAllocation();
    // Both factors are passed on unmultiplied, which leaves the overflow check to the library.
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    // Counts as one allocation and no release, even when the block moves.
    Testing::NoteAllocation();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Testing::NoteAllocation();
    return __libc_memalign(alignment, size);
}

void free(void* pointer) noexcept {
    // Releasing null is legal and frees nothing, so it is not counted.
    if (pointer != nullptr) {
        Testing::NoteFree();
    }
    __libc_free(pointer);
}

int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) noexcept {
    Testing::NoteAllocation();
    *pointer = __libc_memalign(alignment, size);
    // This function reports failure through its return value and not through a null result.
    return *pointer != nullptr ? 0 : ENOMEM;
}
}

#endif

#undef THREAD_ALLOCATIONS_HOOKED
