/*
 * Keeps a scroll list of rows in step with the manager's entries and brings the player's row into
 * view. Showing the screen fills the rows, lets the manager add the player's cups, and compares
 * the rank before and after: a better rank plays the rise sequence, otherwise the list is
 * refreshed and tweened to the player. Layout settles over frames, so measuring and scrolling run
 * in coroutines that wait for the end of a frame. The rise borrows the scroll view, the layout
 * group and some rows, and hands them back in two stages: the scroll view after one frame, the
 * layout group and hidden rows when the sequence completes.
 */
#include "game/ui/LeaderBoard/LeaderBoardPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/Panels/PanelServices.h"

namespace {
// A new rank this far down has no bot row of its own: the list scrolls to the first bot below.
constexpr int kFarRank = 900;
// Row indexes counted from 0 that the rise scrolls to when it does not look up or find a row with
// the new rank.
constexpr int kFirstBotBelow = 21;
constexpr int kLastBotAbove = 20;

void SetShown(LeaderBoardItem* item, bool on) {
    if (item) item->gameObject()->SetActive(on);
}
}  // namespace

void LeaderBoardPanel::Start() {
    BaseUI::Start();
    if (!leaderboardManager) engine::Debug::LogError("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::OnDestroy() {
    scrollTween_.Kill();
    rankSequence_.Kill();
    BaseUI::OnDestroy();
}

// The list is activated and filled before the rank changes, because the rise needs an active list
// and an existing player row. A smaller number is a better rank, so going from 120 to 80 plays the
// rise, while 80 to 80 only refreshes and scrolls.
void LeaderBoardPanel::ShowLeaderBoard() {
    if (Ostrel::UI::UIPanel* element = UiElement()) {
        element->useBackground = false;
        element->inAnimations.move.moveDirection = Ostrel::UI::MoveDirection::Bottom;
        element->outAnimations.move.moveDirection = Ostrel::UI::MoveDirection::Bottom;
    }
    Show();
    ShowLeaderboard1();
    LeaderBoardManager* manager = leaderboardManager.get();
    int newRank = 0;
    if (manager) {
        // Read before the cups are added, since that call may change the rank on the same entry.
        const int oldRank = manager->playerEntry->rank;
        manager->AddPlayerCups();
        newRank = manager->playerEntry->rank;
        if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->SetRank(newRank);
        if (newRank < oldRank) {
            AnimatePlayerRankChange(oldRank, newRank);
        } else {
            UpdateItemsInfo();
            StartCoroutine(ScrollToPlayer());
        }
    }
    if (txtRank) txtRank->SetText("#" + std::to_string(newRank));
    panels::ShopCamera(true);
}

void LeaderBoardPanel::OnInAnimationStart() {
    LeaderBoardManager* manager = leaderboardManager.get();
    if (!manager) return;
    const int before = manager->playerEntry->rank;
    manager->AddPlayerCups();
    if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->SetRank(manager->playerEntry->rank);
    // Rows are left as they stand when the rank has just improved; an equal or worse rank
    // refreshes them at once.
    if (manager->playerEntry->rank >= before && ListActive()) UpdateItemsInfo();
}

void LeaderBoardPanel::ShowLeaderboard1() {
    if (leaderboardPanel1) leaderboardPanel1->SetActive(true);
    UpdateItemsInfo();
}

void LeaderBoardPanel::Close() {
    panels::ShopCamera(false);
    Hide();
    panels::ClickSound();
}

void LeaderBoardPanel::UpdateItemsInfo() { UpdateItemsInfo(items, itemsContainer.get()); }

// Makes the number of rows equal the number of entries, then fills them by index. Missing rows are
// cloned from the template, and surplus ones are destroyed from the end, so existing rows are
// reused.
void LeaderBoardPanel::UpdateItemsInfo(std::vector<engine::Ref<LeaderBoardItem>>& views, engine::Transform* container) {
    LeaderBoardManager* manager = leaderboardManager.get();
    if (!manager) return;
    const auto& entries = manager->GetLeaderboardEntriesToDisplay();
    // Dead references go first, so the size comparisons count live rows and the fill loop can
    // dereference each view.
    std::erase_if(views, [](const engine::Ref<LeaderBoardItem>& v) { return !v; });
    while (views.size() < entries.size() && itemTemplate && container) {
        engine::GameObject* go = engine::Instantiate(itemTemplate, container);
        LeaderBoardItem* item = go ? go->GetComponent<LeaderBoardItem>() : nullptr;
        if (!item) break;
        go->SetActive(true);
        views.emplace_back(item);
    }
    while (views.size() > entries.size()) {
        engine::Object::Destroy(views.back()->gameObject());
        views.pop_back();
    }
    for (size_t i = 0; i < views.size() && i < entries.size(); ++i) {
        const auto& e = entries[i];
        // A null entry takes the bot branch, so the flag choice does not read through it.
        views[i]->SetInfo(e, e && e->isPlayer ? manager->GetCountryFlag() : manager->GetRandomBotFlag());
    }
    StartCoroutine(SetContainerHeight());
}

// Sizes the content to its rows, keeping its width. Three rows of 100 with spacing 10 and a
// vertical padding of 20 give 300 + 20 + 2 * 10 = 340; the gaps number one less than the rows.
engine::Routine LeaderBoardPanel::SetContainerHeight() {
    co_await engine::WaitForEndOfFrame{};
    auto* content = itemsContainer ? itemsContainer->GetComponent<engine::RectTransform>() : nullptr;
    if (!content) co_return;
    float height = 0;
    int counted = 0;
    for (auto& v : items)
        if (v) {
            height += v->Height();
            ++counted;
        }
    if (grid) {
        height += static_cast<float>(grid->padding().vertical());
        if (counted > 1) height += grid->spacing() * static_cast<float>(counted - 1);
    }
    content->SetSizeDelta({content->sizeDelta().x, height});
}

// Gives the first live player row, or -1, which the scroll calculation turns into staying at the
// current position.
int LeaderBoardPanel::PlayerViewIndex() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->IsPlayer()) return static_cast<int>(i);
    return -1;
}

float LeaderBoardPanel::CalculateScrollPosition(int index, const std::vector<float>& viewHeights, float spacing,
                                                float topPadding, float viewportHeight, float contentHeight,
                                                float current) {
    if (index < 0 || index >= static_cast<int>(viewHeights.size())) return current;
    // A list that fits the viewport has nowhere to scroll.
    if (contentHeight <= viewportHeight) return 1.0f;
    float s = topPadding;
    for (int i = 0; i < index; ++i) s += viewHeights[i] + spacing;
    const float h = viewHeights[index];
    // The row's top edge, less half the free space around it, is the distance scrolled from the
    // top. With rows of 100, spacing 10, top padding 20, viewport 400 and content 2000, index 5
    // has s = 570, so 1 - (570 - 150) / 1600 = 0.7375.
    const float target = 1.0f - (s - (viewportHeight - h) / 2.0f) / (contentHeight - viewportHeight);
    // Rows near an end cannot be centred: index 0 in the same list gives about 1.08, which is held
    // to 1.
    return std::clamp(target, 0.0f, 1.0f);
}

float LeaderBoardPanel::CalculateScrollPosition(int index) {
    engine::ScrollRect* scroll = scrollRect.get();
    const float current = scroll ? scroll->verticalNormalizedPosition() : 1.0f;
    if (!scroll || !scroll->content() || !scroll->viewport()) return current;
    std::vector<float> heights;
    // A dead row still gets an entry of height 0, so indexes into the heights match indexes into
    // the items.
    for (auto& v : items) heights.push_back(v ? v->Height() : 0.0f);
    const float spacing = grid ? grid->spacing() : 0.0f;
    const float top = grid ? static_cast<float>(grid->padding().top) : 0.0f;
    return CalculateScrollPosition(index, heights, spacing, top, scroll->viewport()->rect().height,
                                   scroll->content()->rect().height, current);
}

engine::Routine LeaderBoardPanel::ScrollToPlayer() {
    co_await engine::WaitForEndOfFrame{};
    StartCoroutine(ScrollToPlayerLater());
}

// Together with the wait in ScrollToPlayer this is three frame ends, while SetContainerHeight
// needs one, so the content has its new height before the target is worked out.
engine::Routine LeaderBoardPanel::ScrollToPlayerLater() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) co_return;
    const float target = CalculateScrollPosition(PlayerViewIndex());
    scrollTween_.Kill();
    engine::Ref<engine::ScrollRect> view(scroll);
    // The accessors hold a Ref and check it on each call, because the scroll view may be destroyed
    // while the tween runs.
    scrollTween_ = engine::Tween::To<float>([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                                            [view](float v) {
                                                if (view) view->SetVerticalNormalizedPosition(v);
                                            },
                                            target, 0.5f)
                       .SetEase(engine::Ease::OutQuad)
                       .SetTarget(this);
}

// The flag blocks a second start only until EndRankChangeMark clears it, about a frame later. The
// sequence runs much longer, so a later call can still meet an active one.
void LeaderBoardPanel::AnimatePlayerRankChange(int previousRank, int newRank) {
    if (isAnimatingRankChange || !ListActive()) return;
    // The running rise ends first, giving back the rows it hid.
    if (rankSequence_.IsActive()) rankSequence_.Complete();
    AnimateRankChangeForPanel(previousRank, newRank);
}

void LeaderBoardPanel::AnimateRankChangeForPanel(int /*previousRank*/, int newRank) {
    isAnimatingRankChange = true;
    engine::ScrollRect* scroll = scrollRect.get();
    // The scroll view and layout group are switched off so that they do not move things while the
    // rise is set up; the early exit below must switch both on again.
    if (scroll) scroll->SetEnabled(false);
    if (grid) grid->SetEnabled(false);
    const int playerIndex = PlayerViewIndex();
    if (playerIndex < 0) {
        isAnimatingRankChange = false;
        if (scroll) scroll->SetEnabled(true);
        if (grid) grid->SetEnabled(true);
        return;
    }
    // Position 0 is the bottom, so the list travels upwards to the target.
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
    LeaderBoardItem* player = items[playerIndex].get();
    LeaderBoardItem* external = externalPlayerItem.get();
    // The copy takes over the player's entry before the real row is hidden, and stands in for it
    // until the sequence completes.
    if (external) external->SetInfo(player->entry, {});
    SetShown(player, false);

    const int last = static_cast<int>(items.size()) - 1;
    int target = -1;
    // Rank 950 goes straight to row 21. Rank 40 goes to the row whose entry has rank 40; if there
    // is none, the last row is used for a player with less than 1 cup point, and row 20 otherwise.
    if (newRank >= kFarRank) {
        target = kFirstBotBelow;
    } else {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->entry && items[i]->entry->rank == newRank) {
                target = static_cast<int>(i);
                break;
            }
        if (target < 0) target = player->entry && player->entry->cupPoints < 1 ? last : kLastBotAbove;
    }
    engine::Ref<LeaderBoardItem> hidden;
    // The bounds check matters in short lists: with 15 rows, index 21 does not exist, so nothing
    // is hidden and the scroll target falls back to the current position.
    if (newRank >= kFarRank && target >= 0 && target <= last) {
        hidden = items[target];
        SetShown(hidden.get(), false);
    }

    engine::Ref<LeaderBoardPanel> self(this);
    engine::Ref<LeaderBoardItem> ext(external);
    engine::Ref<LeaderBoardItem> playerRef(player);
    engine::Ref<engine::ScrollRect> view(scroll);
    // The steps run one after another: show the copy, grow it to 1.5, scroll, then shrink it back.
    // With the default duration of 1.5 that takes 0.3 + 1.5 + 1.05 = 2.85 seconds.
    rankSequence_ = engine::Sequence::Create();
    rankSequence_.AppendCallback([ext] { SetShown(ext.get(), true); });
    if (external)
        rankSequence_.Append(engine::TransformTween::Scale(external->transform(), 1.5f, 0.3f).SetEase(engine::Ease::OutBack));
    StartCoroutine(EndRankChangeMark());
    const float to = CalculateScrollPosition(target);
    if (scroll)
        rankSequence_.Append(engine::Tween::To<float>([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                                                      [view](float v) {
                                                          if (view) view->SetVerticalNormalizedPosition(v);
                                                      },
                                                      to, rankUpAnimationDuration)
                                 .SetEase(rankUpAnimationEase));
    // The copy keeps its enlarged size when the target is the last row, unless that row is index
    // 20.
    if (external && (target == kLastBotAbove || target < last))
        rankSequence_.Append(engine::TransformTween::Scale(external->transform(), 1.0f, 0.7f * rankUpAnimationDuration)
                                 .SetEase(engine::Ease::OutElastic));
    // The layout group stays off until this point, and each captured Ref may have died by then,
    // which the callback tolerates.
    rankSequence_.SetTarget(this).OnComplete([self, ext, playerRef, hidden] {
        SetShown(hidden.get(), true);
        SetShown(ext.get(), false);
        SetShown(playerRef.get(), true);
        if (self && self->grid) self->grid->SetEnabled(true);
    });
}

// Runs at the end of the frame that started the rise, not at the end of the rise: the rows take
// their new data while the sequence is still playing.
engine::Routine LeaderBoardPanel::EndRankChangeMark() {
    co_await engine::WaitForEndOfFrame{};
    if (ListActive()) {
        UpdateItemsInfo();
        if (scrollRect) scrollRect->SetEnabled(true);
    }
    isAnimatingRankChange = false;
}

// Changes the row's text and its entry in place; neither the rank nor the order of the rows is
// recalculated.
void LeaderBoardPanel::UpdatePlayerCupPoints(int cups) {
    const int i = PlayerViewIndex();
    if (i < 0) return;
    LeaderBoardItem* item = items[i].get();
    if (item->cupPointText) item->cupPointText->SetText(std::to_string(cups));
    if (item->entry) item->entry->cupPoints = cups;
}

void LeaderBoardPanel::SetRank() {
    if (LeaderBoardManager* manager = leaderboardManager.get())
        if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->SetRank(manager->playerEntry->rank);
}

void LeaderBoardPanel::SetCup(int cups) {
    if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->SetCup(cups, false);
}
