#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"
#include "framework/sound/AudioElement.h"

namespace ZADidaz::Samples {

/// The sample title's sound: it updates the sound and music managers every frame, as a title's manager list would,
/// shows their volumes, groups and music, and plays, fades, ramps, blocks and queues sounds on a tap. Main thread
/// only.
class SoundPanel : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<SoundPanel>& type);

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void DrawActions();
    std::string StatusText() const;

    Engine::Color m_Accent{1.0f, 0.3f, 0.7f};  // the edition's, from the scene
    std::shared_ptr<Sound::AudioElement> m_Pad;
    bool m_Preview = false;
};

}  // namespace ZADidaz::Samples
