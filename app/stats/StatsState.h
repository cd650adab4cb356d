#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/menus/MenuState.h"
#include "engine/platform/ShareRequest.h"

namespace Quorvel {
class AvatarGuide;
class PlayerRecapScreen;
namespace ZR2024 {
struct ProfileSaveData;
}  // namespace ZR2024
}  // namespace Quorvel

namespace QBGame {

class RTTExporter;
class UI_SizeDeltaAnimator;

/// The statistics screen: the player recap alone, folding panels, and the share image drawn off screen by a
/// render-texture exporter with its own recap pages, handed to the platform's share sheet at the size of the target
/// chosen in the sharing pop-up. The 2025 line shows "NoStats" while no mode mastery has progressed; the 2024 line
/// shows the main profile's statistics and gives the customised profile back on leaving. Main thread only.
class StatsState : public MenuState {
public:
    struct ImageSize {
        int Width = 0;
        int Height = 0;
    };

    StatsState();

    void Enter() override;
    void Exit() override;
    void OnPrefabLoaded(const std::string& name) override;
    bool OnUIButton(Engine::Button& button) override;
    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& arguments) override;

    void InitRTTExporter();
    /// True while no mode mastery has risen above level 1 without progress (2025 line).
    bool IsStatsEmpty() const;
    void ShareStats(const std::string& target);
    void OnStatsShared(Engine::ShareResult result, const std::string& shareTarget);

    /// The image size for "FB", "INSTA", "X" and "TIKTOK"; none for another target.
    static std::optional<ImageSize> SizeFor(const std::string& target);

    RTTExporter* Exporter() const { return m_RTTExporter.Get(); }

protected:
    void BackToFront() override;

private:
    void Fold(UI_SizeDeltaAnimator* panel, bool& closed, float sizeDelta, const char* iconAnimation);

    std::shared_ptr<Quorvel::ZR2024::ProfileSaveData> m_SelectedProfile;
    bool m_KeptCustomizedProfile = false;
    Engine::Ref<UI_SizeDeltaAnimator> m_FavSong;
    Engine::Ref<UI_SizeDeltaAnimator> m_FavMode;
    bool m_FavSongClosed = false;
    bool m_FavModeClosed = false;
    bool m_BestSongsClosed = false;
    bool m_LockFoldAnimations = false;
    Engine::Ref<RTTExporter> m_RTTExporter;
    Engine::Ref<Quorvel::PlayerRecapScreen> m_PlayerRecapScreen;
    Engine::Ref<Engine::GameObject> m_AvatarGuide;
};

}  // namespace QBGame
