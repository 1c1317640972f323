#pragma once
// The game scene's interface: the UI root on its canvas with the head-up display, the top bar,
// the warning banners, the no-internet popup and the leaderboard.
class UIMainManager;

namespace content {
UIMainManager* BuildGameUI();
}  // namespace content
