#pragma once

#include <string>

#include "app/template/bootstrap/EBundle.h"
#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Loads one sound of the template's sound player when the scene starts, as the app's screens load the sounds that
/// they play, so that its first play is not a load. Main thread only.
class PreloadedSound : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PreloadedSound>& type);

protected:
    void Awake() override;

private:
    QBGame::Const::EBundle m_Bundle = QBGame::Const::EBundle::Common;
    std::string m_SoundPath;  // below the package's "Sounds/"
};

}  // namespace Gallery
