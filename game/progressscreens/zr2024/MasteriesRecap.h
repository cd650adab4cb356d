#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"
#include "game/progressscreens/MedalCounts.h"

namespace Quorvel::ZR2024 {

/// The 2024 masteries recap: the experience level with the progress within it, the songs per medal count in Classic
/// and Feat (base catalogue and online list apart), and the player's rank, podiums and victories on both stages,
/// which it asks for only while the platform user is online. It renders once, when it starts. Main thread only.
class MasteriesRecap : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MasteriesRecap>& type);

    void RenderData();
    void RenderMedals();
    void RenderFest();

    Engine::Ref<Engine::Slider> progressBar;
    Link::LinkableString levelText;
    std::vector<Link::LinkableString> classicBaseMedalsTexts;
    std::vector<Link::LinkableString> classicVipMedalsTexts;
    std::vector<Link::LinkableString> featBaseMedalsTexts;
    std::vector<Link::LinkableString> featVipMedalsTexts;
    Link::LinkableString localRank;
    Link::LinkableString localPodiums;
    Link::LinkableString localVictories;
    Link::LinkableString mainRank;
    Link::LinkableString mainPodiums;
    Link::LinkableString mainVictories;
    /// Not written.
    std::vector<Engine::Ref<Engine::GameObject>> skillsParents;
    std::vector<Engine::Ref<Engine::Image>> skillsImages;
    Link::LinkableString performancesText;
    Link::LinkableString fansText;

    MedalCounts counts;

protected:
    void Start() override { RenderData(); }
};

}  // namespace Quorvel::ZR2024
