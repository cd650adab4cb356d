/*
 * Gathers samples under the lock and swaps them out in Flush, so that the file is written without
 * holding up Append; after a failed write, later samples are dropped.
 */
#include "engine/audio/devices/OutputCapture.h"

#include "engine/core/log/Log.h"

namespace Engine::Audio {

void OutputCapture::Append(const Block& block) {
    const std::scoped_lock lock(m_Mutex);
    m_Pending.insert(m_Pending.end(), block.begin(), block.end());
}

void OutputCapture::Flush() {
    m_Writing.clear();
    {
        const std::scoped_lock lock(m_Mutex);
        m_Writing.swap(m_Pending);
    }
    if (!m_Failed && !m_Writer.Write(m_Writing)) {
        m_Failed = true;
        Log::Error("The captured sound cannot be written; the capture ends here");
    }
}

}  // namespace Engine::Audio
