#pragma once

#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// Background work that the client's update pass runs, one component at a time.
class IBackgroundUpdate {
public:
    virtual ~IBackgroundUpdate() = default;
    virtual Task<void> Update() = 0;
};

/// Runs BackgroundUpdate when the component says it is ready and is not already starting one. The busy flag covers
/// only the synchronous start of BackgroundUpdate; the client's pass awaits the task before it goes on.
class ABackgroundUpdate : public IBackgroundUpdate {
public:
    Task<void> Update() final;

protected:
    virtual bool IsBackgroundUpdateReady() { return false; }
    virtual Task<void> BackgroundUpdate() { return CompletedTask(); }

private:
    bool m_IsBusy = false;
};

}  // namespace Kavrin
