#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {
class AvatarManager;
class AvatarRender;
struct AvatarSavedData;
}  // namespace Quorvel::ZR2024

namespace Gallery {

/// A grid of 2024 bodies, each wearing a random look that the scene's 2024 avatar manager draws on its draw slot. Each
/// look is worn by a copy of the manager's base body that the look names. The same seed gives the same sheet; a new
/// seed draws it again. Main thread.
class RandomLooksSheet2024 : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RandomLooksSheet2024>& type);

    void DrawNext();

    bool Drawing() const { return m_Drawing; }
    const std::vector<std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>>& Looks() const { return m_Looks; }
    const std::vector<Engine::Ref<Quorvel::ZR2024::AvatarRender>>& Bodies() const { return m_Bodies; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Draw(int seed);
    void PlaceBody(int place, const std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>& look);

    Engine::Ref<Quorvel::ZR2024::AvatarManager> m_Manager;
    int m_DrawSlot = 1;
    int m_Seed = 2024;
    int m_Columns = 4;
    int m_Rows = 6;
    Engine::Vector2 m_Spacing{2.35f, 2.35f};
    std::vector<std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>> m_Looks;
    std::vector<Engine::Ref<Quorvel::ZR2024::AvatarRender>> m_Bodies;
    bool m_Drawing = false;
};

}  // namespace Gallery
