#pragma once

#include <functional>
#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/binding/variables/Families.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/machine/MSSBehaviour.h"
#include "game/screens/machine/MSTBehaviour.h"

namespace Quorvel::ZR2024 {

/// Sets the screen's title as its state is about to start.
class MSSBehaviourTitle : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MSSBehaviourTitle>& type);

    void PreStartQv() override;
    /// The title shows exactly when the text is not empty.
    void SetTitle(const std::string& text);

    Engine::Ref<Engine::Text> titleText;
    bool useTerm = true;
    std::string titleTerm;  // the term's key
};

/// Takes a layer off the 2024 stack as its state starts.
class MSSBRemoveLayer : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MSSBRemoveLayer>& type);

    void StartQv() override;

    Engine::Ref<ScreenBehaviour> popup;
    bool toDestroy = false;
};

/// Asks the 2024 stack for another screen as its state starts. Leaving for the festival stage selection first ends
/// the connection to the stage server, through the hook that the 2024 stage-server client registers as it wakes.
class MSSBToScene : public MSSBehaviour {
public:
    using DisconnectFromServer = std::function<void()>;

    static void Describe(Engine::TypeBuilder<MSSBToScene>& type);
    /// Until the process state is reset; an empty hook disconnects nothing.
    static void SetDisconnectFromServer(DisconnectFromServer hook);

    void StartQv() override;

    DataAssets::Variables::StringReference NextGameScreenName{std::string()};
};

/// Asks the 2024 stack for another screen as its transition starts.
class MSTBToScene : public MSTBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MSTBToScene>& type);

    void StartQv() override;

    DataAssets::Variables::StringReference NextGameScreenName{std::string()};
};

}  // namespace Quorvel::ZR2024
