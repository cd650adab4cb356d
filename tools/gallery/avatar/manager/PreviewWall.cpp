/*
 * Draw fills the current save with one random look per image and raises the game-loaded event, and
 * Update then polls the avatar manager for the previews and puts them on the images. The link
 * between the two is the id: a look's id is the index of its image.
 */
#include "tools/gallery/avatar/manager/PreviewWall.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/random/AvatarRandomizer.h"
#include "engine/core/math/Random.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/config/GameConfig.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "online/save/GameSaveManager.h"

namespace Gallery {
namespace {

const Engine::Registered<PreviewWall> c_PreviewWallType;

}  // namespace

void PreviewWall::Describe(Engine::TypeBuilder<PreviewWall>& type) {
    type.Field("images", &PreviewWall::m_Images);
    type.Field("seed", &PreviewWall::m_Seed);
    type.Method("DrawNext", &PreviewWall::DrawNext);
}

void PreviewWall::Start() {
    Draw(m_Seed);
}

void PreviewWall::Draw(int seed) {
    m_Seed = seed;
    const Engine::Ref<Quorvel::CustomizationAssetsDatabase> catalogue =
        Quorvel::CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        return;
    }
    // Seeding comes before the first look is drawn and once for the whole wall, so each look
    // depends on those drawn before it.
    Engine::Random::InitState(seed);
    Quorvel::AvatarRandomizer randomizer(*catalogue, Quorvel::GameConfig::Instance().Get());
    std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> looks;
    for (std::size_t place = 0; place < m_Images.size(); ++place) {
        Quorvel::AvatarModel model;
        randomizer.Randomize(model);
        auto look = std::make_shared<Quorvel::AvatarSavedData>(static_cast<std::int32_t>(place));
        model.SaveToASD(*look);
        // Update asks for previews by this number, so it has to equal the place.
        look->id = static_cast<std::int32_t>(place);
        looks.push_back(std::move(look));
    }
    // Replaces the save's whole list of avatars. It must be done before the event is raised, so
    // that listeners find the new looks.
    Quorvel::CurrentSave().saveAvatars.avatarsData = std::move(looks);
    Quorvel::GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(Quorvel::LoadReturnCode::OK);
}

void PreviewWall::Update() {
    const Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    if (!manager) {
        return;
    }
    for (std::size_t place = 0; place < m_Images.size(); ++place) {
        const Engine::Ref<Engine::Texture> preview =
            manager->GetPreviewForAvatarID(static_cast<std::int32_t>(place)).Get();
        // Runs every frame but assigns only on a change, so an image follows its preview whenever
        // that is replaced.
        if (m_Images[place] && m_Images[place]->GetTexture() != preview) {
            m_Images[place]->SetTexture(preview);
        }
    }
}

}  // namespace Gallery
