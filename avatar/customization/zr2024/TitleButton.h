#pragma once

#include "avatar/assets/zr2024/AvatarAssetFamilies.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {

/// The titles button of the 2024 categories screen. Its badge shows while a title of its list is new and can be
/// worn; the categories screen and the titles pop-up refresh it. Main thread only.
class TitleButton : public ButtonDisplay {
public:
    static void Describe(Engine::TypeBuilder<TitleButton>& type);

    void Init(Engine::Ref<DataAssets::Collections::PersonalizableTitleList> titles);
    void RefreshNew();

    Engine::Ref<Engine::GameObject> newIcon;

private:
    Engine::Ref<DataAssets::Collections::PersonalizableTitleList> _titles;
};

}  // namespace Quorvel::ZR2024
