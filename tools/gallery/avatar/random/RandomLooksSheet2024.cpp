/*
 * Draws random 2024 looks through the manager and dresses a grid of body copies in them. Draw is a
 * routine that waits for each Randomize on the draw slot, stores the look and passes it to
 * PlaceBody, which replaces the body at that place. Bodies therefore appear one by one, and
 * m_Drawing keeps a second run from mixing with the first.
 */
#include "tools/gallery/avatar/random/RandomLooksSheet2024.h"

#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/extensions/TransformExtensions.h"

namespace Gallery {
namespace {

using namespace Quorvel::ZR2024;

const Engine::Registered<RandomLooksSheet2024> c_RandomLooksSheet2024Type;

}  // namespace

void RandomLooksSheet2024::Describe(Engine::TypeBuilder<RandomLooksSheet2024>& type) {
    type.Field("manager", &RandomLooksSheet2024::m_Manager);
    type.Field("drawSlot", &RandomLooksSheet2024::m_DrawSlot);
    type.Field("seed", &RandomLooksSheet2024::m_Seed);
    type.Field("columns", &RandomLooksSheet2024::m_Columns);
    type.Field("rows", &RandomLooksSheet2024::m_Rows);
    type.Field("spacing", &RandomLooksSheet2024::m_Spacing);
    type.Method("DrawNext", &RandomLooksSheet2024::DrawNext);
}

void RandomLooksSheet2024::Start() {
    if (!m_Manager || m_Manager->AvatarBasesRef.empty()) {
        Engine::Log::Error("The sheet needs a 2024 avatar manager with base bodies", this);
        return;
    }
    StartRoutine(Draw(m_Seed));
}

void RandomLooksSheet2024::DrawNext() {
    // A second routine would clear m_Looks and reseed the generator under the running one, so the
    // request is dropped.
    if (m_Drawing) {
        return;
    }
    StartRoutine(Draw(m_Seed + 1));
}

Engine::Routine RandomLooksSheet2024::Draw(int seed) {
    m_Drawing = true;
    m_Seed = seed;
    Engine::Random::InitState(seed);
    m_Looks.clear();
    for (int place = 0; place < m_Columns * m_Rows; ++place) {
        auto look = std::make_shared<AvatarSavedData>(place);
        co_await m_Manager->Randomize(nullptr, m_DrawSlot, look, false);
        // The manager may be destroyed while the routine waits, and PlaceBody reads its base
        // bodies.
        if (!m_Manager) {
            co_return;
        }
        m_Looks.push_back(look);
        PlaceBody(place, look);
    }
    m_Drawing = false;
}

void RandomLooksSheet2024::PlaceBody(int place, const std::shared_ptr<AvatarSavedData>& look) {
    // Grows with the first draw; later draws find the places there and replace their bodies.
    if (static_cast<int>(m_Bodies.size()) <= place) {
        m_Bodies.resize(static_cast<std::size_t>(place) + 1);
    }
    // The cast to an unsigned type turns a negative genre into a huge number, so it falls back to
    // base 0 just like a genre past the end.
    const std::size_t base = static_cast<std::size_t>(look->genre) < m_Manager->AvatarBasesRef.size()
                                 ? static_cast<std::size_t>(look->genre)
                                 : 0;
    Engine::Ref<AvatarRender>& body = m_Bodies[static_cast<std::size_t>(place)];
    // The body from the previous draw has to go first, since the assignment below drops the
    // reference to it.
    if (body) {
        Engine::Destroy(body->GetGameObject());
    }
    body = Engine::Instantiate(m_Manager->AvatarBasesRef[base], GetTransform());
    if (!body) {
        return;
    }
    const int column = place % m_Columns;
    const int row = place / m_Columns;
    // Centred like a sheet read from the top left: with the defaults, place 0 lies at x = -1.5 *
    // 2.35 = -3.525 and y = 2.5 * 2.35 = 5.875.
    body->GetTransform()->SetLocalPosition(
        {(static_cast<float>(column) - 0.5f * static_cast<float>(m_Columns - 1)) * m_Spacing.x,
         (0.5f * static_cast<float>(m_Rows - 1) - static_cast<float>(row)) * m_Spacing.y, 0.0f});
    body->SetAvatar(*look, false, false);
}

void RandomLooksSheet2024::Update() {
    // The looks' props come from templates on another layer.
    ZADidaz::EngineExtensions::SetLayer(GetTransform(), GetGameObject()->Layer(), true);
}

}  // namespace Gallery
