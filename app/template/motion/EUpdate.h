#pragma once

namespace QBGame::Const {

/// The phase of the frame in which something runs.
enum class EUpdate { Update = 0, LateUpdate = 1, FixedUpdate = 2, Count = 3 };

}  // namespace QBGame::Const
