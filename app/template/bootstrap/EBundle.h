#pragma once

namespace QBGame::Const {

/// The edition's asset packages, passed to the asset loader by value.
enum class EBundle { Common = 0, UI = 1, QVStreamingAssets = 2, Count = 3 };

}  // namespace QBGame::Const
