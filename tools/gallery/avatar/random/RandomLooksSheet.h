#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {
class PlayerAvatarController;
class PlayerAvatarView;
class TextureBaker;
}  // namespace Quorvel

namespace Gallery {

/// A grid of 2025 bodies, each wearing a random look drawn from the catalogue of the scene's game manager. The same
/// seed gives the same sheet. Each body gets a player view wired by the names of the generated body's nodes, and a
/// controller that draws its look; a new seed draws the sheet again. Main thread.
class RandomLooksSheet : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RandomLooksSheet>& type);

    /// Draws every look again from `seed`.
    void Draw(int seed);
    void DrawNext() { Draw(m_Seed + 1); }

    const std::vector<std::shared_ptr<Quorvel::PlayerAvatarController>>& Controllers() const { return m_Controllers; }

protected:
    void Start() override;

private:
    Engine::Ref<Quorvel::PlayerAvatarView> MakeBody(int place);

    Engine::Ref<Quorvel::PlayerAvatarView> m_Body;  // the body's template
    Engine::Ref<Quorvel::TextureBaker> m_Baker;
    int m_Seed = 2025;
    int m_Columns = 4;
    int m_Rows = 6;
    Engine::Vector2 m_Spacing{0.9f, 1.05f};
    std::vector<std::shared_ptr<Quorvel::PlayerAvatarController>> m_Controllers;
};

}  // namespace Gallery
