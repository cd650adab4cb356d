#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object/Owner.h"

namespace Engine {

/// Work that ends on a later frame. Held through `shared_ptr`, which a routine can await. Main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_Done; }
    virtual float Progress() const { return m_Done ? 1.0f : 0.0f; }

    /// Calls back at the end, or at once when that has passed; not when `owner` (which may be null) is gone.
    void OnCompleted(const Owner* owner, std::function<void()> callback);

    /// For whoever does the work. A callback that throws is logged and the others still run.
    void Complete();

private:
    std::vector<std::function<void()>> m_Callbacks;
    bool m_Done = false;
};

}  // namespace Engine
