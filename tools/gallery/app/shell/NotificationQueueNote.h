#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Says on `label` how many notifications wait behind the banner on show: the banners come one after another, so a
/// press while one shows changes nothing else for a while. A song's banner is told apart: it shows the numbers that
/// the test screen sends. While none waits or shows it says `idle`. `sent` counts the notifications sent since the
/// scene opened, which only a press changes: a press as one banner gives way to the next leaves as many waiting.
/// Main thread only.
class NotificationQueueNote : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NotificationQueueNote>& type);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::Text> m_Sent;
    std::string m_Idle = "Each notification shows as a banner, one after another";
    bool m_Song = false;               // the last banner delivered was a song's
    std::size_t m_Delivered = 0;       // the notifications that left the queue since the start
    std::size_t m_WaitingAtStart = 0;  // those that an earlier opening of the scene left in the queue
};

}  // namespace Gallery
