#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "sdk/core/client/IKavrinSdkComponent.h"

namespace Kavrin {

/// A component class, as a message names it: its type and how to make one.
struct ComponentType {
    template <class T>
    static ComponentType Of() {
        return {typeid(T), [] { return std::make_shared<T>(); }};
    }

    std::type_index Type = typeid(void);
    /// Null stands for an absent element.
    std::function<std::shared_ptr<IKavrinSdkComponent>()> Make;
};

enum class MessageType { RegisterComponent = 0, UnregisterComponent = 1 };
enum class MessageReason { Normal = 0, Error = 1, User = 2 };

struct ComponentMessage {
    MessageType Message = MessageType::RegisterComponent;
    /// Carried, never read by the client.
    MessageReason Reason = MessageReason::Normal;
    /// The component classes concerned; absent when there are none.
    std::optional<std::vector<ComponentType>> Args;
};

/// How a component asks the client to register or unregister other components. Any thread.
class ComponentMessager {
public:
    using Handler = std::function<Task<void>(const ComponentMessage&)>;

    void SetHandler(Handler handler);
    /// The task of the client's handling; done at once when nobody handles messages.
    Task<void> BroadcastMessage(const ComponentMessage& message);

private:
    std::mutex m_Mutex;
    Handler m_Handler;
};

}  // namespace Kavrin
