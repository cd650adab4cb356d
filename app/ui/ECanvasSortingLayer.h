#pragma once

namespace QBGame {

/// The sorting layers of the app's canvases, lowest first. Message pop-ups and the pause screen use ImportantUI.
enum class ECanvasSortingLayer {
    Default,
    SideMenu,
    Tutorial,
    WinPopup,
    LosePopup,
    CollectableInventory,
    CollectableUIAnim,
    SettingsUI,
    ImportantUI,
    BlackFader,
    Count,
};

}  // namespace QBGame
