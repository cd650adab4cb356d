#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <semaphore>
#include <thread>

namespace Engine::Audio {

/// The thread that mixes while a capture device sets the mixer's pace. A sound driver does its own work on the
/// device's thread between deliveries, and some of that allocates (a sound server's client, say, takes a record from
/// the heap to hand back the memory that it read). So the device's thread only stores each delivery and posts it
/// here, and this thread, which runs nothing but the mix, takes the deliveries in order and hands each to `Handler`.
///
/// Any device's thread may post, without waiting and without allocating; the handler runs on this thread alone.
/// The main thread makes and ends it, and may wait for what was posted to be handled.
class CaptureMixThread {
public:
    /// What a device delivered: `Frames` frames at `Time` seconds, which made `Stored` frames in all, from the source
    /// that posted it.
    struct Delivery {
        void* Source = nullptr;
        std::int64_t Frames = 0;
        std::int64_t Stored = 0;
        double Time = 0.0;
    };
    using Handler = std::function<void(const Delivery&)>;

    explicit CaptureMixThread(Handler handler);
    /// Ends the thread once it has handled what was posted before.
    ~CaptureMixThread();
    CaptureMixThread(const CaptureMixThread&) = delete;
    CaptureMixThread& operator=(const CaptureMixThread&) = delete;

    /// Wakes the thread for the delivery. False, and nothing posted, while the thread lags so far behind that the
    /// queue is full: the poster then adds the frames to its next delivery, so that none is lost.
    bool Post(const Delivery& delivery);
    /// Waits until the handler has returned for every delivery posted before, so that a source that posts no more
    /// may go. Not on this thread.
    void Drain();

private:
    // A third of a second of 256-frame deliveries: longer than the recording's guard lets the capture be late.
    static constexpr std::size_t c_Capacity = 64;

    struct Cell {
        std::atomic<std::size_t> Sequence;
        Delivery Value;
    };

    void Run(const std::stop_token& stop);
    bool Take(Delivery& delivery);

    const Handler m_Handler;
    // A bounded queue of many writers and one reader: a cell's sequence says whether it is free for the writer of
    // that position or filled for the reader.
    std::array<Cell, c_Capacity> m_Cells;
    std::atomic<std::size_t> m_Written = 0;
    std::size_t m_Read = 0;  // this thread's
    std::atomic<std::size_t> m_Handled = 0;
    std::counting_semaphore<> m_Posted{0};
    std::jthread m_Thread;
};

}  // namespace Engine::Audio
