#pragma once

namespace QBGame {

/// Says "PlayfabSaveFailed" in the error pop-up. One save of a look may make several writes, each of which reports
/// its failure, so the pop-up says it once while it shows it. Main thread only.
void PopUpSaveFailed();

}  // namespace QBGame
