#pragma once

namespace Engine {
class GameObject;
}

namespace QBGame {

/// Sets the bold bit of every text on `root` and below it, inactive ones included, and leaves its other style bits.
void SetTextsBold(Engine::GameObject* root, bool bold);

}  // namespace QBGame
