#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Says on `label` how many notifications wait behind the banner on show: the banners come one after another, so a
/// press while one shows changes nothing else for a while. While none waits or shows it says `idle`. Main thread
/// only.
class NotificationQueueNote : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NotificationQueueNote>& type);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Label;
    std::string m_Idle = "Each notification shows as a banner, one after another";
};

}  // namespace Gallery
