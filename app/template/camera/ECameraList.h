#pragma once

namespace QBGame::Const {

/// The virtual cameras of a scene, by their place below the camera controller; Count selects none.
enum class ECameraList { Static = 0, Zoomed = 1, Count = 2 };

}  // namespace QBGame::Const
