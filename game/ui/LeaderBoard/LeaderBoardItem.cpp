/*
 * Writes one leaderboard entry into the widgets of a row and tells the row's height. SetInfo sets
 * each visible part for both player and bot rows, so an item can be reused for another entry. Each
 * widget is optional.
 */
#include "game/ui/LeaderBoard/LeaderBoardItem.h"

#include <string>

#include "engine/core/GameObject.h"

void LeaderBoardItem::SetInfo(std::shared_ptr<LeaderboardEntry> row, const Sprite& flag) {
    entry = std::move(row);
    // A null row leaves the old texts standing, though IsPlayer is false from here on.
    if (!entry) return;
    const bool player = entry->isPlayer;
    if (nameText) nameText->SetText(entry->playerName);
    if (cupPointText) cupPointText->SetText(std::to_string(entry->cupPoints));
    if (rankText) rankText->SetText(std::to_string(entry->rank));
    if (nationImage) {
        nationImage->gameObject()->SetActive(!player);
        if (!player) nationImage->SetSprite(flag);
    }
    const engine::Ref<engine::Image>* medals[] = {&Rank1Image, &Rank2Image, &Rank3Image};
    // Rank 2 shows the second medal alone and hides the number, which returns from rank 4.
    for (int i = 0; i < 3; ++i)
        if (*medals[i]) (*medals[i])->gameObject()->SetActive(entry->rank == i + 1);
    if (rankText) rankText->gameObject()->SetActive(entry->rank > 3);
    if (playerIndicator) playerIndicator->SetActive(player);
    const engine::Color color = player ? playerColor : engine::Color::white();
    if (rankText) rankText->SetColor(color);
    if (nameText) nameText->SetColor(color);
}

float LeaderBoardItem::Height() const {
    const engine::RectTransform* r = rect ? rect.get() : GetComponent<engine::RectTransform>();
    return r ? r->rect().height : 0.0f;
}
