#pragma once
// The leaderboard screen: the board's rows in a vertical scroll list, the player's rank, and when
// the rank improved a copy of the player's row that pops up while the list scrolls to its place.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/LeaderBoard/LeaderBoardItem.h"
#include "packages/ui/BaseUI.h"

class LeaderBoardManager;

class LeaderBoardPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::GameObject> leaderboardPanel1;
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    const engine::Prefab* itemTemplate = nullptr;
    engine::Ref<engine::VerticalLayoutGroup> grid;
    engine::Ref<LeaderBoardManager> leaderboardManager;
    std::vector<engine::Ref<LeaderBoardItem>> items;
    bool isAnimatingRankChange = false;
    engine::Ref<engine::Text> txtRank;
    engine::Ref<LeaderBoardItem> externalPlayerItem;
    engine::Ref<engine::Button> btnClose;
    float rankUpAnimationDuration = 1.5f;
    engine::Ease rankUpAnimationEase = engine::Ease::OutBack;

    virtual void ShowLeaderBoard();
    virtual void Close();
    void ShowLeaderboard1();
    virtual void UpdateItemsInfo();
    virtual void AnimatePlayerRankChange(int previousRank, int newRank);
    virtual void UpdatePlayerCupPoints(int cups);
    void SetRank();
    void SetCup(int cups);
    void SetInfo() { UpdateItemsInfo(); }

    // The vertical position (1 top, 0 bottom) that centres view `index` where the list allows;
    // `current` when the index is outside the views.
    static float CalculateScrollPosition(int index, const std::vector<float>& viewHeights, float spacing, float topPadding,
                                         float viewportHeight, float contentHeight, float current);
    float CalculateScrollPosition(int index);
    int PlayerViewIndex() const;

    void Start() override;
    void OnInAnimationStart() override;
    void OnDestroy() override;

private:
    void UpdateItemsInfo(std::vector<engine::Ref<LeaderBoardItem>>& views, engine::Transform* container);
    engine::Routine SetContainerHeight();
    engine::Routine ScrollToPlayer();
    engine::Routine ScrollToPlayerLater();
    engine::Routine EndRankChangeMark();
    void AnimateRankChangeForPanel(int previousRank, int newRank);
    bool ListActive() const { return leaderboardPanel1 && leaderboardPanel1->activeInHierarchy(); }

    engine::Tween scrollTween_;
    engine::Sequence rankSequence_;
};
