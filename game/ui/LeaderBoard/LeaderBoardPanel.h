#pragma once
// The leaderboard screen. Not built yet: the operations the board, the top bar and the keys
// call, empty. The scene leaves the reference empty until the screen exists.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "packages/ui/BaseUI.h"

class LeaderBoardPanel : public Ostrel::UI::BaseUI {
public:
    virtual void ShowLeaderBoard() {}
    virtual void AnimatePlayerRankChange(int previousRank, int newRank) {}
    virtual void UpdatePlayerCupPoints(int cups) {}
    virtual void UpdateItemsInfo() {}
};
