#pragma once

#include <set>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Says on `label` what the developer panel's save and sheet buttons did, since the gallery has no app behind the
/// panel to reload or to show fresh sheets. The panel makes its buttons late, so they are looked for each frame until
/// found. Main thread only.
class CheatEcho : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CheatEcho>& type);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Text> m_Label;
    std::set<std::string> m_Heard;  // the buttons already listened to, by name
};

}  // namespace Gallery
