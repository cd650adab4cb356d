#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Says on `label` how many notifications wait behind the banner on show: the banners come one after another, so a
/// press while one shows changes nothing else for a while. A song's banner is told apart: it shows the numbers that
/// the test screen sends. While none waits or shows it says `idle`. Main thread only.
class NotificationQueueNote : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NotificationQueueNote>& type);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Label;
    std::string m_Idle = "Each notification shows as a banner, one after another";
    bool m_Song = false;  // the last banner delivered was a song's
};

}  // namespace Gallery
