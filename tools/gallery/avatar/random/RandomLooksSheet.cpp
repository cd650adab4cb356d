/*
 * Builds a centred grid of bodies once and redraws their looks from a seed as often as asked.
 * Start instantiates a body for each place, pairs its view with a controller and then calls Draw,
 * which seeds the shared random generator and lets the controllers draw one after another. Their
 * order is thus part of what makes a seed repeatable.
 */
#include "tools/gallery/avatar/random/RandomLooksSheet.h"

#include "avatar/bake/TextureBaker.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "framework/extensions/TransformExtensions.h"

namespace Gallery {
namespace {

const Engine::Registered<RandomLooksSheet> c_RandomLooksSheetType;

}  // namespace

void RandomLooksSheet::Describe(Engine::TypeBuilder<RandomLooksSheet>& type) {
    type.Field("body", &RandomLooksSheet::m_Body);
    type.Field("baker", &RandomLooksSheet::m_Baker);
    type.Field("seed", &RandomLooksSheet::m_Seed);
    type.Field("columns", &RandomLooksSheet::m_Columns);
    type.Field("rows", &RandomLooksSheet::m_Rows);
    type.Field("spacing", &RandomLooksSheet::m_Spacing);
    type.Method("DrawNext", &RandomLooksSheet::DrawNext);
}

void RandomLooksSheet::Start() {
    // Without either reference no controllers are made, and a later Draw just runs over an empty
    // list.
    if (!m_Body || !m_Baker) {
        Engine::Log::Error("The sheet needs a body and a texture baker", this);
        return;
    }
    for (int place = 0; place < m_Columns * m_Rows; ++place) {
        if (const Engine::Ref<Quorvel::PlayerAvatarView> view = MakeBody(place)) {
            m_Controllers.push_back(
                std::make_shared<Quorvel::PlayerAvatarController>(Quorvel::AvatarSavedData(place), view));
        }
    }
    Draw(m_Seed);
}

void RandomLooksSheet::Draw(int seed) {
    // Kept so that DrawNext goes on from the seed drawn last.
    m_Seed = seed;
    Engine::Random::InitState(seed);
    for (const std::shared_ptr<Quorvel::PlayerAvatarController>& controller : m_Controllers) {
        controller->Randomize(true);
    }
    // The props of the new looks came from templates on another layer.
    ZADidaz::EngineExtensions::SetLayer(GetTransform(), GetGameObject()->Layer(), true);
}

Engine::Ref<Quorvel::PlayerAvatarView> RandomLooksSheet::MakeBody(int place) {
    const Engine::Ref<Quorvel::PlayerAvatarView> view = Engine::Instantiate(m_Body, GetTransform());
    Engine::Transform* root = view->GetTransform();
    const int column = place % m_Columns;
    const int row = place / m_Columns;
    // Centres the grid on the sheet, with row 0 on top. With 4 columns, 6 rows and the default
    // spacing, place 5 is column 1, row 1, at x = (1 - 1.5) * 0.9 = -0.45 and y = (2.5 - 1) * 1.05
    // = 1.575.
    root->SetLocalPosition({(static_cast<float>(column) - 0.5f * static_cast<float>(m_Columns - 1)) * m_Spacing.x,
                            (0.5f * static_cast<float>(m_Rows - 1) - static_cast<float>(row)) * m_Spacing.y, 0.0f});
    ZADidaz::EngineExtensions::SetLayer(root, GetGameObject()->Layer(), true);
    view->Init(*m_Baker);
    return view;
}

}  // namespace Gallery
