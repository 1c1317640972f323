/*
 * Holds the widget refs of one leaderboard row together with the entry it shows. SetInfo copies
 * the entry into the widgets once, so later changes to the entry need another call.
 */
#pragma once
// The view of one leaderboard row.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/ui/LeaderBoard/LeaderboardEntry.h"

class LeaderBoardItem : public engine::Component {
public:
    engine::Ref<engine::Image> nationImage;
    engine::Ref<engine::Text> cupPointText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> Rank1Image;
    engine::Ref<engine::Image> Rank2Image;
    engine::Ref<engine::Image> Rank3Image;
    engine::Ref<engine::GameObject> playerIndicator;
    // Tints the name and rank of the player's own row; other rows are set to white.
    engine::Color playerColor{1, 0.85f, 0.2f};
    // Shared with the caller, so IsPlayer reads the live entry; it is null until SetInfo has run.
    std::shared_ptr<LeaderboardEntry> entry;
    int rank = 0;

    void SetInfo(std::shared_ptr<LeaderboardEntry> row, const Sprite& flag);
    bool IsPlayer() const { return entry && entry->isPlayer; }
    int Rank() const { return rank; }
    // The row's height in the list.
    float Height() const;
};
