#pragma once

namespace QBGame {

/// Says "PlayfabSaveFailed" in the error pop-up, which adds it as one more line when it already shows or waits to
/// show. Main thread only.
void PopUpSaveFailed();

}  // namespace QBGame
