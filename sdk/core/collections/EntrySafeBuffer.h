#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/object/Event.h"
#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// Gathers entries that any thread adds until its owner hands them on in one batch. Keeps the total of their sizes
/// and warns (OnBufferExceeded, called with the lock held, on the adding thread) when an entry takes the total past
/// the maximum; the entry is kept all the same. A flush takes everything out under the lock and gives it to the
/// owner's callback without the lock; when the callback fails, the entries go back in front of the newer ones unless
/// the flush was forced. T has `int GetSize() const`.
template <class T>
class EntrySafeBuffer {
public:
    using FlushCallback = std::function<Task<bool>(std::vector<T>)>;

    EntrySafeBuffer(int maxBufferSize, FlushCallback onFlush)
        : m_MaxBufferSize(maxBufferSize), m_OnFlush(std::move(onFlush)) {}

    int Count() const {
        const std::scoped_lock lock(m_Mutex);
        return static_cast<int>(m_Entries.size());
    }
    int BufferSize() const {
        const std::scoped_lock lock(m_Mutex);
        return m_BufferSize;
    }

    /// A callback that throws makes Add throw too, after the lock is released; the entry is then not added.
    void Add(T entry) {
        const std::unique_lock lock(m_Mutex);
        if (m_MaxBufferSize < m_BufferSize + entry.GetSize()) {
            OnBufferExceeded.Raise();
        }
        m_BufferSize += entry.GetSize();
        m_Entries.push_back(std::move(entry));
    }

    /// Never fails because of the callback.
    Task<void> Flush(bool forceFlush) {
        std::vector<T> taken;
        {
            const std::scoped_lock lock(m_Mutex);
            taken.swap(m_Entries);
            m_BufferSize = 0;
        }
        try {
            auto pending = m_OnFlush(taken);
            co_await pending;
            taken.clear();
        } catch (...) {
            // The batch stays for the next flush.
        }
        const std::scoped_lock lock(m_Mutex);
        std::vector<T> rebuilt;
        if (!forceFlush) {
            rebuilt = std::move(taken);
        }
        for (auto& entry : m_Entries) {
            rebuilt.push_back(std::move(entry));
        }
        m_Entries = std::move(rebuilt);
        m_BufferSize = 0;
        for (const auto& entry : m_Entries) {
            m_BufferSize += entry.GetSize();
        }
    }

    Engine::Event<> OnBufferExceeded;

private:
    mutable std::recursive_mutex m_Mutex;
    std::vector<T> m_Entries;
    int m_MaxBufferSize;
    int m_BufferSize = 0;
    FlushCallback m_OnFlush;
};

}  // namespace Kavrin
