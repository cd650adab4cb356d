#pragma once

#include <memory>

#include "sdk/core/channels/ConnectionManager.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "sdk/core/states/StateResolver.h"
#include "sdk/core/tasks/Task.h"

namespace Kavrin {

class ComponentMessager;

/// The client's view of a component; a component is made with no arguments.
struct ComponentContext {
    std::shared_ptr<IConnectionManager> Connections;
    std::shared_ptr<ComponentMessager> Messager;
    std::shared_ptr<StateResolver> States;
    std::shared_ptr<IKavrinSdkLogger> Logger;
};

/// A feature of the client. The client calls Register once, then Unregister when it disposes, in ascending order of
/// the dispose priority. A component that is also an IBackgroundUpdate takes part in the client's update pass.
class IKavrinSdkComponent {
public:
    virtual ~IKavrinSdkComponent() = default;
    /// Keeps what it needs of the context; completes without waiting for other work.
    virtual Task<void> Register(const ComponentContext& context) = 0;
    virtual int GetDisposePriority() const = 0;
    virtual Task<void> Unregister() = 0;
};

/// Dispose priorities of the library's components.
namespace DisposePriority {
inline constexpr int Service = 0;
inline constexpr int Telemetry = 240;
inline constexpr int Facts = 250;
inline constexpr int Authorization = 255;
}  // namespace DisposePriority

}  // namespace Kavrin
