#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Says on `label` how many notifications wait behind the banner on show: the banners come one after another, so a
/// press while one shows changes nothing else for a while. Main thread only.
class NotificationQueueNote : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NotificationQueueNote>& type);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Label;
};

}  // namespace Gallery
