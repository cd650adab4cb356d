#pragma once

namespace QBGame::Const {

/// The key of every collectable counter, display and flying icon. It names no kind yet: any int value is a key, and
/// a value without a name shows as its number.
enum class ECollectableType : int { Count = 0 };

}  // namespace QBGame::Const
