/*
 * Builds the UI panels for progress (outfits, leaderboard, skin and story choice, rating,
 * level-up, death, ad break and others) and the rating gift in the world, all in code.
 * BuildProgressPanels runs one builder after another on a shared canvas; each makes its panels,
 * fills their public fields with the widgets it creates, and stores most of them on the UI root.
 * Shortcut keys go to one PanelKeys on the canvas, while Esc and unattended answers go through
 * Register to the PanelRegistry on the root. List rows are registered as prefabs before the panels
 * that load them are made. Many widgets start hidden and wait for their panel to show them.
 */
#include "content/scenes/ProgressPanelsBuilder.h"

#include <string>
#include <vector>

#include "content/scenes/MapData.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Outline.h"
#include "game/ui/AdBreak/AdsBonusRewardPanel.h"
#include "game/ui/LeaderBoard/LeaderBoardItem.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/LeaderBoard/LeaderBoardPanel.h"
#include "game/ui/LevelUpPanel/DiePanel.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/OutfitPanel/LineStoryPanel.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
#include "game/ui/OutfitPanel/SelectSkinPanel.h"
#include "game/ui/OutfitPanel/StorylinePanel.h"
#include "game/ui/Panels/NotEnoughMoneyPanel.h"
#include "game/ui/Panels/PanelKeys.h"
#include "game/ui/Panels/PanelServices.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/Panels/TreasureChestPanel.h"
#include "game/ui/Rating/Rating.h"
#include "game/ui/Rating/RatingManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;

namespace {
// Over the run panels (40s), under the flying cups (60) and the no-internet popup (100).
constexpr int kOutfitOrder = 41;
// The values rise from the outfits at 41 to the ad break at 58, so where two of these panels are
// up together the larger number lies on top. Keep new values distinct and below 60.
constexpr int kLeaderboardOrder = 42;
constexpr int kSkinOrder = 46;
constexpr int kStoryOrder = 47;
constexpr int kStorylineOrder = 48;
constexpr int kRatingOrder = 50;
constexpr int kLevelUpOrder = 52;
constexpr int kDieOrder = 54;
constexpr int kTreasureOrder = 56;
constexpr int kNoticeOrder = 57;
constexpr int kAdBreakOrder = 58;
// The physics layer rays ignore.
constexpr int kIgnoreRaycastLayer = 2;

const Color kPanelColor(0.12f, 0.15f, 0.18f, 0.97f);
const Color kInk(0.95f, 0.93f, 0.85f);
const Color kGo(0.20f, 0.55f, 0.30f), kStop(0.55f, 0.22f, 0.20f), kVideo(0.80f, 0.55f, 0.10f);
// Fully transparent: Caption uses it for a box that only holds text.
const Color kClear(0, 0, 0, 0);

// These names serve both to register a row prefab and to load it, so the two uses must stay the
// same string.
constexpr const char* kLeaderboardRow = "LeaderBoardItem";
constexpr const char* kOutfitRow = "SlotOutfit";

// A shade over the whole screen that takes every pointer (so that keys of covered buttons fail),
// and a card above the banner strip.
GameObject* ShadedCard(GameObject* panel, Vector2 size, const Color& shade = Color(0, 0, 0, 0.65f)) {
    // The shade must be made before the card: it then lies behind the card, and BuildDie finds it
    // as child 0 of the panel.
    engine::Image* back = Box(panel, "Shade", kCentre, {0, 0}, {0, 0}, shade);
    Stretch(back->gameObject(), {0, 0}, {1, 1});
    // Half the strip's height upward centres the card in the space that is left above the banner.
    return Box(panel, "Card", kCentre, {0, kBannerStrip / 2}, size, kPanelColor)->gameObject();
}

// Makes an invisible box to place the text and returns the text, not the box, so callers can keep
// it and change the wording later. The box is no raycast target, so a caption laid over a button
// does not take its taps.
engine::Text* Caption(GameObject* parent, const char* name, const std::string& text, Vector2 anchor, Vector2 pos,
                      Vector2 size, int fontSize, const Color& color = kInk) {
    engine::Image* box = Box(parent, name, anchor, pos, size, kClear);
    box->SetRaycastTarget(false);
    return Label(box->gameObject(), text, fontSize, color);
}

// A coloured plate for display, which lets pointers through to what lies under it. It returns the
// object rather than the image because callers mostly switch it on and off. With an empty text no
// label is made.
GameObject* Marker(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, const Color& color,
                   const std::string& text = {}, int fontSize = 16) {
    engine::Image* box = Box(parent, name, anchor, pos, size, color);
    box->SetRaycastTarget(false);
    if (!text.empty()) Label(box->gameObject(), text, fontSize, Color::white());
    return box->gameObject();
}

// Adds an animation that does not start when its object is enabled, so something must play it. The
// builders below therefore hand the result to their panel. The speed is 45 for every kind; only
// kind and amplitude differ.
engine::UiAnimation* Animation(GameObject* go, const char* name, engine::UiAnimation::Kind kind, float amplitude) {
    auto* anim = go->AddComponent<engine::UiAnimation>();
    anim->SetAnimationName(name);
    anim->SetKind(kind);
    anim->SetAmplitude(amplitude);
    anim->SetSpeed(45);
    anim->SetPlayOnEnable(false);
    return anim;
}

PanelRegistry* Registry(UIMainManager& root) { return root.GetComponent<PanelRegistry>(); }

// Esc taps `close` (none: a full-screen panel Esc cannot close); an unattended run taps what
// `answer` gives.
void Register(UIMainManager& root, GameObject* panel, engine::Button* close, std::function<engine::Button*()> answer,
              std::function<bool()> shown = {}) {
    // Without a registry on the root this does nothing, so the registry has to be there before the
    // panels are built. The fourth value comes from `close` being null, so a caller marks a panel
    // as closed to Esc simply by passing no button. `answer` and `shown` are stored as functions
    // and so are worked out when called, not now.
    if (PanelRegistry* registry = Registry(root))
        registry->Register({panel, engine::Ref<engine::Button>(close), std::move(answer), close == nullptr, std::move(shown)});
}

// ---- Level-up and death ----

SlotLVBuff* BuffCard(GameObject* card, int index, float x) {
    // Builds one reward card. `index` counts from 0, while the name and the key hint count from 1:
    // index 0 gives "Buff1" and "[1]", which matches the key that BuildLevelUp binds.
    engine::Image* back = Box(card, ("Buff" + std::to_string(index + 1)).c_str(), kCentre, {x, 10}, {270, 320}, Color::white());
    back->SetSprite("ui_button_Green");
    GameObject* go = back->gameObject();
    auto* slot = go->AddComponent<SlotLVBuff>();
    slot->BtnBuff = back;
    Caption(go, "Key", "[" + std::to_string(index + 1) + "]", kTopLeft, {28, -22}, {48, 32}, 18);
    slot->iconBuff = Box(go, "Icon", kTop, {0, -80}, {96, 96}, Color::white());
    // The icon lies on the card's own image, so it must not catch pointers meant for the card.
    slot->iconBuff->SetRaycastTarget(false);
    slot->Description = Caption(go, "Description", "", kCentre, {0, -10}, {240, 44}, 24, Color(0.1f, 0.1f, 0.1f));
    engine::Image* select = Box(go, "selectBtn", {0.5f, 0}, {0, 52}, {220, 64}, Color(0.15f, 0.18f, 0.22f));
    slot->selectBtn = select->gameObject()->AddComponent<engine::Button>();
    slot->StateText = Label(select->gameObject(), "Select", 22, Color::white());
    slot->IconAdd = Marker(select->gameObject(), "IconAdd", {0, 0.5f}, {26, 0}, {36, 28}, Color(0.85f, 0.2f, 0.2f), "AD", 13);
    slot->adsButtonAnimation = Animation(select->gameObject(), "adsButton", engine::UiAnimation::Kind::Pulse, 0.06f);
    // The tick has the same anchor, position and size as the select button and is made after it,
    // so once shown it covers the button completely.
    slot->Tick = Marker(go, "Tick", {0.5f, 0}, {0, 52}, {220, 64}, Color(0.15f, 0.6f, 0.25f), "Taken", 22);
    slot->Tick->SetActive(false);
    return slot;
}

// Three cards, a Continue button that starts hidden, and no close button: the player has to go
// through a choice to leave. An unattended run asks the panel itself which button to tap, since
// that depends on its state at the time.
void BuildLevelUp(UIMainManager& root, GameObject* canvas, PanelKeys& keys) {
    auto* panel = MakePanel<LevelUpPanel>(canvas, "LevelUpPanel", kLevelUpOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {960, 520});
    GameObject* glory = Marker(card, "Glory", kTop, {0, -40}, {72, 72}, Color(1, 0.8f, 0.2f, 0.8f));
    panel->Glory = Animation(glory, "Glory", engine::UiAnimation::Kind::Rotate, 0);
    Caption(card, "Title", "Level up! Choose a reward", kTop, {0, -40}, {600, 50}, 30, Color(1, 0.9f, 0.4f));
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x = -310, 0 and 310. At 270 wide they leave gaps of 40 and reach from
        // -445 to 445, inside the card's 960.
        SlotLVBuff* slot = BuffCard(card, i, -310.0f + 310.0f * static_cast<float>(i));
        panel->Buffs.emplace_back(slot);
        // Filled in the same pass as Buffs, so the entry at i belongs to the card at i.
        panel->animationList.emplace_back(slot->adsButtonAnimation.get());
        // Adding i to Alpha1 relies on the digit key codes being consecutive: i = 2 gives the key
        // 3.
        keys.Bind(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + i), "Level-up card " + std::to_string(i + 1),
                  {slot->selectBtn});
    }
    panel->ContinueBtn = MakeButton(card, "ContinueBtn", "Continue [Enter]", {0.5f, 0}, {0, 46}, {280, 64}, kGo, 22);
    panel->ContinueBtn->gameObject()->SetActive(false);
    keys.Bind(KeyCode::Return, "Continue", {panel->ContinueBtn});
    root.levelUpPanel = panel;
    // The lambda outlives this function, so it keeps a Ref and tests it before use; with the panel
    // gone it answers null.
    engine::Ref<LevelUpPanel> self(panel);
    Register(root, panel->gameObject(), nullptr, [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; });
}

// The death panel cannot be closed with Esc; the ways out are Replay and Revive. An unattended run
// takes Replay, so it does not depend on a video.
void BuildDie(UIMainManager& root, GameObject* canvas, PanelKeys& keys) {
    auto* panel = MakePanel<DiePanel>(canvas, "DiePanel", kDieOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {560, 380}, Color(0.35f, 0, 0, 0.7f));
    // Goes from the card up to the panel and takes its first child, which is the red shade
    // ShadedCard has just made. Anything added to the panel ahead of the shade would be picked up
    // here instead.
    panel->RedWarning = card->transform()->parent()->GetChild(0)->gameObject();
    Caption(card, "Title", "You died", kTop, {0, -50}, {400, 60}, 40, Color(1, 0.35f, 0.3f));
    panel->DayReplay = Caption(card, "DayReplay", "Day 1", kCentre, {0, 40}, {400, 50}, 30);
    panel->ReplayBtn = MakeButton(card, "ReplayBtn", "Replay [Enter]", {0.5f, 0}, {-130, 60}, {230, 70}, kGo, 22);
    panel->ReviveBtn = MakeButton(card, "ReviveBtn", "Revive (video) [1]", {0.5f, 0}, {130, 60}, {230, 70}, kVideo, 20);
    keys.Bind(KeyCode::Return, "Replay", {panel->ReplayBtn});
    keys.Bind(KeyCode::Alpha1, "Revive", {panel->ReviveBtn});
    root.diePanel = panel;
    engine::Ref<engine::Button> replay = panel->ReplayBtn;
    Register(root, panel->gameObject(), nullptr, [replay]() -> engine::Button* { return replay.get(); });
}

// ---- Leaderboard ----

GameObject* LeaderboardRow() {
    // Factory for the row prefab: it makes one row with empty texts and wires its parts into the
    // item. Both the list rows and the separate player row come from it.
    GameObject* go = GameObject::Create("LeaderBoardItem");
    // With both anchors at the same point the row does not stretch and keeps its size of 640 by
    // 56.
    Stretch(go, kTop, kTop, {640, 56});
    go->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.23f, 0.27f));
    auto* item = go->AddComponent<LeaderBoardItem>();
    item->rect = go->GetComponent<engine::RectTransform>();
    item->playerIndicator = Marker(go, "PlayerIndicator", {0, 0.5f}, {4, 0}, {8, 56}, Color(1, 0.85f, 0.2f));
    // The three medals and the rank number share the spot at x = 40, so they overlap unless the
    // item shows just one of them.
    item->Rank1Image = Box(go, "Rank1", {0, 0.5f}, {40, 0}, {40, 40}, Color::white());
    item->Rank1Image->SetSprite("ui_medal_1");
    item->Rank2Image = Box(go, "Rank2", {0, 0.5f}, {40, 0}, {40, 40}, Color::white());
    item->Rank2Image->SetSprite("ui_medal_2");
    item->Rank3Image = Box(go, "Rank3", {0, 0.5f}, {40, 0}, {40, 40}, Color::white());
    item->Rank3Image->SetSprite("ui_medal_3");
    item->rankText = Caption(go, "Rank", "", {0, 0.5f}, {40, 0}, {64, 40}, 20);
    item->nationImage = Box(go, "Flag", {0, 0.5f}, {104, 0}, {44, 30}, Color::white());
    item->nameText = Caption(go, "Name", "", {0, 0.5f}, {290, 0}, {300, 40}, 20);
    // The name box is 300 wide around x = 290, so the text starts at 140, just right of the flag,
    // which ends at 126. Centred text would start at a different place in each row.
    item->nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->cupPointText = Caption(go, "Cups", "", {1, 0.5f}, {-70, 0}, {120, 40}, 20, Color(1, 0.85f, 0.2f));
    // Pictures in a row should not take the pointer.
    for (engine::Image* i : {item->Rank1Image.get(), item->Rank2Image.get(), item->Rank3Image.get(), item->nationImage.get()})
        i->SetRaycastTarget(false);
    return go;
}

void BuildLeaderboard(UIMainManager& root, GameObject* canvas) {
    // The lookup first keeps a second build from registering the row again. It must come before
    // the template is loaded further down.
    if (!engine::Resources::LoadPrefab(kLeaderboardRow)) engine::Resources::RegisterPrefab(kLeaderboardRow, LeaderboardRow);
    auto* panel = MakePanel<LeaderBoardPanel>(canvas, "LeaderBoardPanel", kLeaderboardOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {720, 540});
    Caption(card, "Title", "Leaderboard", kTop, {-120, -32}, {300, 44}, 28);
    panel->txtRank = Caption(card, "txtRank", "#1000", kTop, {220, -32}, {180, 44}, 28, Color(1, 0.85f, 0.2f));
    engine::Image* view = Box(card, "Scroll", kCentre, {0, 0}, {660, 384}, Color(0.08f, 0.09f, 0.1f));
    // Clips the rows to the 660 by 384 window; without it, scrolled rows would be drawn over the
    // title and the Close button.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    GameObject* list = GameObject::Create("List", view->transform());
    Stretch(list, {0, 0}, {1, 1});
    GameObject* content = GameObject::Create("Content", list->transform());
    engine::RectTransform* rt = Stretch(content, {0, 1}, {1, 1}, {0, 0});
    // The content hangs from the top edge of the list with its pivot there too, so when its height
    // changes it grows downward and the first row stays in place.
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetPadding({10, 10, 8, 8});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Rows keep their own size.
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildForceExpandWidth(false);
    scroll->SetContent(rt);
    scroll->SetViewport(view->GetComponent<engine::RectTransform>());
    // The list scrolls vertically only.
    scroll->SetHorizontal(false);
    panel->scrollRect = scroll;
    panel->grid = layout;
    panel->itemsContainer = content->transform();
    panel->leaderboardPanel1 = list;
    // Made active when the board first opens.
    list->SetActive(false);
    panel->itemTemplate = engine::Resources::LoadPrefab(kLeaderboardRow);
    // The player's own row is a child of the card, not of the scroll content, so neither the
    // layout group nor the clipping mask touches it. It starts hidden.
    GameObject* external = engine::Instantiate(panel->itemTemplate, card->transform());
    // The prefab is anchored to the top for use in the list; here it is moved to the centre of the
    // card.
    external->GetComponent<engine::RectTransform>()->SetAnchors(kCentre, kCentre);
    external->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    panel->externalPlayerItem = external->GetComponent<LeaderBoardItem>();
    external->SetActive(false);
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {0, 40}, {200, 54}, kStop);
    // The search includes inactive objects, so a manager on a switched-off object is found too. If
    // there is none, the panel is still built and just stays without the link. The link runs both
    // ways, and the manager gets the same list object as the panel.
    if (auto* manager = root.gameObject()->GetComponentInChildren<LeaderBoardManager>(true)) {
        panel->leaderboardManager = manager;
        manager->leaderboardPanel = panel;
        manager->leaderboardPanel1 = list;
    }
    panels::BindOnly<LeaderBoardPanel>(panel->btnClose, panel, [](LeaderBoardPanel& p) { p.Close(); });
    root.leaderBoardPanel = panel;
    engine::Ref<engine::Button> close = panel->btnClose;
    // The Close button serves for Esc and as the unattended answer alike.
    Register(root, panel->gameObject(), close.get(), [close]() -> engine::Button* { return close.get(); });
}

// ---- Ad break ----

SlotBonusReward* Tile(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    // One reward tile, used on both ad boards in different sizes. The check mark and the arrow are
    // made here but start hidden.
    engine::Image* back = Box(parent, name.c_str(), anchor, pos, size, Color(0.22f, 0.25f, 0.3f));
    GameObject* go = back->gameObject();
    auto* tile = go->AddComponent<SlotBonusReward>();
    // The icon scales with the tile's width: 71.5 for a tile of 130, 66 for one of 120.
    tile->imgIcon = Box(go, "Icon", kCentre, {0, 10}, {size.x * 0.55f, size.x * 0.55f}, Color::white());
    tile->imgIcon->SetRaycastTarget(false);
    // The animation sits on the icon, so the icon bobs while the tile and its text stay still.
    tile->iconAnim = Animation(tile->imgIcon->gameObject(), "icon", engine::UiAnimation::Kind::Bob, 4);
    tile->txtAward = Caption(go, "Award", "", {0.5f, 0}, {0, 16}, {size.x, 26}, 18);
    tile->check = Marker(go, "Check", {1, 1}, {-14, -14}, {24, 24}, Color(0.2f, 0.8f, 0.3f), "v", 14);
    // The centre lies 12 above the tile's top edge, so the arrow of height 16 floats from 4 to 20
    // above the tile.
    tile->arrow = Marker(go, "Arrow", kTop, {0, 12}, {30, 16}, Color(1, 0.85f, 0.2f));
    tile->check->SetActive(false);
    tile->arrow->SetActive(false);
    return tile;
}

// Two boards fill the same card: the bonus board, active from the start, and the no-ads board,
// hidden until asked for. On the bonus board the countdown and the claim button also share the
// bottom area, with the claim button hidden first.
void BuildAdBreak(UIMainManager& root, GameObject* canvas, PanelKeys& keys) {
    auto* panel = MakePanel<AdsBonusRewardPanel>(canvas, "AdsBonusRewardPanel", kAdBreakOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {1000, 520});

    GameObject* bonus = GameObject::Create("boardGetReward", card->transform());
    Stretch(bonus, {0, 0}, {1, 1});
    panel->boardGetReward = bonus;
    Caption(bonus, "Title", "Ad break: a bonus for you", kTop, {0, -36}, {600, 46}, 28, Color(1, 0.9f, 0.4f));
    // Six tiles of 130 at steps of 150, from x = -375 to 375, leave gaps of 20 and reach 440 to
    // each side, inside the card's 1000.
    for (int i = 0; i < 6; ++i) {
        SlotBonusReward* tile = Tile(bonus, "Bonus" + std::to_string(i + 1), kCentre,
                                     {-375.0f + 150.0f * static_cast<float>(i), 50}, {130, 150});
        panel->listSlotBonus.emplace_back(tile);
        panel->animationList.emplace_back(tile->iconAnim.get());
    }
    GameObject* coolDown = GameObject::Create("coolDown", bonus->transform());
    Stretch(coolDown, {0.5f, 0}, {0.5f, 0}, {400, 110}, {0, 100});
    Caption(coolDown, "Caption", "Advertisement in", kTop, {0, -16}, {400, 30}, 20);
    panel->txtCount = Caption(coolDown, "txtCount", "3", {0.5f, 0}, {0, 36}, {120, 70}, 56, Color(1, 0.85f, 0.2f));
    panel->coolDown = coolDown;
    GameObject* take = GameObject::Create("takeReward", bonus->transform());
    Stretch(take, {0.5f, 0}, {0.5f, 0}, {300, 80}, {0, 90});
    panel->btnGetBonus = MakeButton(take, "btnGetBonus", "Claim [Enter]", kCentre, {0, 0}, {280, 70}, Color::white(), 24);
    panel->imgButtonGetBonus = panel->btnGetBonus->GetComponent<engine::Image>();
    panel->takeReward = take;
    // Claiming is not possible while the countdown stands in this place.
    take->SetActive(false);
    panel->btnRemoveAds = MakeButton(bonus, "btnRemoveAds", "No ads [Tab]", kBottomRight, {-110, 60}, {180, 60}, Color::white(), 20);
    panel->imgButtonRemoveAds = panel->btnRemoveAds->GetComponent<engine::Image>();

    GameObject* board = GameObject::Create("boardRemoveAds", card->transform());
    Stretch(board, {0, 0}, {1, 1});
    panel->boardRemoveAds = board;
    Caption(board, "Title", "Ten videos: no more ad breaks this run", kTop, {0, -34}, {700, 44}, 26, Color(1, 0.9f, 0.4f));
    // Two rows of five, joined by a line from each tile to the next.
    auto tileAt = [](int i) { return Vector2{-340.0f + 170.0f * static_cast<float>(i % 5), i < 5 ? 105.0f : -40.0f}; };
    // i = 0 lands at (-340, 105), i = 4 at (340, 105), and i = 5 starts the second row at (-340,
    // -40).
    for (int i = 0; i < 10; ++i) {
        SlotBonusReward* tile = Tile(board, "RemoveAds" + std::to_string(i + 1), kCentre, tileAt(i), {120, 120});
        panel->listSlotRemoveAds.emplace_back(tile);
        panel->animationList.emplace_back(tile->iconAnim.get());
    }
    for (int i = 0; i < 9; ++i) {
        const Vector2 a = tileAt(i), b = tileAt(i + 1);
        const bool down = i == 4;
        // A horizontal line sits midway between its two tiles. For i = 0 that is x = (-340 - 170)
        // / 2 = -255, and its width of 50 is just the gap between tiles 120 wide and 170 apart.
        const Vector2 at = down ? Vector2{a.x, (a.y + b.y) / 2} : Vector2{(a.x + b.x) / 2, a.y};
        engine::Image* line = Box(board, ("Line" + std::to_string(i + 1)).c_str(), kCentre, at, down ? Vector2{8, 24} : Vector2{50, 8},
                                  Color::white());
        line->SetRaycastTarget(false);
        panel->listLines.emplace_back(line);
    }
    panel->txtCountAds = Caption(board, "txtCountAds", "10", {0.5f, 0}, {-260, 56}, {120, 50}, 30, Color(1, 0.85f, 0.2f));
    panel->btnWatchVideo = MakeButton(board, "btnWatchVideo", "Watch video [1]", {0.5f, 0}, {0, 56}, {240, 64}, kVideo, 22);
    board->SetActive(false);
    // This is a child of the card, not of the no-ads board, so it has to be shown and hidden on
    // its own. It takes nearly the same place as the "No ads" button, which lies on the bonus
    // board, so the two would overlap if shown together.
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", kBottomRight, {-110, 56}, {180, 60}, kStop, 20);
    panel->btnClose->gameObject()->SetActive(false);

    keys.Bind(KeyCode::Return, "Claim bonus", {panel->btnGetBonus});
    keys.Bind(KeyCode::Tab, "No-ads board", {panel->btnRemoveAds});
    // Other panels on this canvas bind the same digit and Enter keys. They share one PanelKeys,
    // and it is the shade over a covered panel that keeps its buttons from answering.
    keys.Bind(KeyCode::Alpha1, "Watch video", {panel->btnWatchVideo});
    root.adsBonusRewardPanel = panel;
    engine::Ref<AdsBonusRewardPanel> self(panel);
    // The bonus board has no close: claiming is the way out.
    Register(root, panel->gameObject(), nullptr, [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; });
    engine::Ref<GameObject> boardRef(board);
    // The no-ads board is registered as a panel of its own because, unlike the bonus board, it can
    // be closed with Esc. It is only a part of the larger panel, so it brings its own test: it
    // counts as shown when the panel is visible and the board is active along with its parents.
    Register(root, board, panel->btnClose.get(), [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; },
             [self, boardRef] { return self && self->IsVisible() && boardRef && boardRef->activeInHierarchy(); });
}

// ---- Outfits, the start-skin choice and the story ----

GameObject* OutfitRow() {
    // Factory for one outfit cell. The frame image, the slot and the button sit on the same
    // object, so the whole cell can be tapped. Its size equals the cell size of the grid in
    // BuildOutfits; change both together.
    GameObject* go = GameObject::Create("SlotOutfit");
    Stretch(go, kCentre, kCentre, {118, 96});
    auto* frame = go->AddComponent<engine::Image>();
    auto* slot = go->AddComponent<SlotOutfit>();
    slot->frameSlot = frame;
    slot->slotButton = go->AddComponent<engine::Button>();
    slot->imgFrameChoose = Marker(go, "Chosen", kTop, {0, -8}, {118, 16}, Color(1, 0.85f, 0.2f), "worn", 12);
    slot->imgSkin = Box(go, "Skin", {0, 0.5f}, {32, 6}, {48, 48}, Color::white());
    // Lets a tap on the picture reach the cell's button.
    slot->imgSkin->SetRaycastTarget(false);
    slot->txtCup = Caption(go, "Cup", "", {1, 0.5f}, {-30, 18}, {56, 22}, 14, Color(1, 0.85f, 0.2f));
    slot->AtkText = Caption(go, "Atk", "", {1, 0.5f}, {-30, 0}, {56, 20}, 13, Color(1, 0.5f, 0.4f));
    slot->HpText = Caption(go, "Hp", "", {1, 0.5f}, {-30, -18}, {56, 20}, 13, Color(0.5f, 1, 0.5f));
    slot->iconLock = Marker(go, "Lock", {0, 0}, {22, 16}, {36, 24}, Color(0.1f, 0.1f, 0.1f, 0.85f), "lock", 11);
    slot->txtAds = Caption(go, "Ads", "", {0.5f, 0}, {16, 12}, {70, 20}, 14);
    return go;
}

void BuildOutfits(UIMainManager& root, GameObject* canvas) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!engine::Resources::LoadPrefab(kOutfitRow)) engine::Resources::RegisterPrefab(kOutfitRow, OutfitRow);
    // The pool's prefab is set only if it is still empty, so one assigned earlier is kept. The
    // prefab must already be registered at this point. Without a game manager the step is skipped.
    if (gm && !gm->objectPool.SlotOutfits) gm->objectPool.SlotOutfits = engine::Resources::LoadPrefab(kOutfitRow);
    auto* panel = MakePanel<OutfitPanel>(canvas, "OutfitPanel", kOutfitOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {1040, 540});
    Caption(card, "Title", "Outfits", kTopLeft, {90, -30}, {160, 40}, 26);
    engine::Image* level = Box(card, "Level", kTop, {-250, -30}, {80, 40}, Color(0.2f, 0.2f, 0.25f));
    level->SetRaycastTarget(false);
    panel->Level_txt = Label(level->gameObject(), "1", 22, Color::white());
    engine::Image* bar = Box(card, "ExpBack", kTop, {60, -30}, {460, 24}, Color(0.2f, 0.2f, 0.25f));
    bar->SetRaycastTarget(false);
    // The fill has the full size of the bar and is of the Filled type, so progress is shown by its
    // fill amount and not by changing its width.
    panel->Exp_fill = Box(bar->gameObject(), "Exp_fill", kCentre, {0, 0}, {460, 24}, Color(0.35f, 0.65f, 1));
    panel->Exp_fill->SetType(engine::Image::Type::Filled);
    panel->Exp_fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    panel->Exp_fill->SetRaycastTarget(false);
    // Made after the fill so that the numbers are drawn on top of it.
    panel->Exp_txt = Label(bar->gameObject(), "0/100", 16, Color::white());
    GameObject* content = GameObject::Create("contentOutfit", card->transform());
    Stretch(content, kCentre, kCentre, {1000, 408}, {0, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // Eight columns of 118 with 7 gaps of 8 make 1000, the exact width of the content. Four rows
    // of 96 with 3 gaps of 8 make 408, its height, so 32 outfits fit.
    grid->SetCellSize({118, 96});
    grid->SetSpacing({8, 8});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(8);
    panel->contentOutfit = content->transform();
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {0, 30}, {200, 46}, kStop);
    root.outfitPanel = panel;
    engine::Ref<engine::Button> close = panel->btnClose;
    Register(root, panel->gameObject(), close.get(), [close]() -> engine::Button* { return close.get(); });
}

// Builds three panels that lie above one another in this order: the survivor choice, the opening
// story and the storyline. The choice and the story have no Esc close; they end through their own
// buttons.
void BuildSkinChoice(UIMainManager& root, GameObject* canvas, PanelKeys& keys) {
    auto* panel = MakePanel<SelectSkinPanel>(canvas, "SelectSkinPanel", kSkinOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {640, 400});
    Caption(card, "Title", "Choose your survivor", kTop, {0, -40}, {500, 50}, 30);
    // Makes one survivor button and fills entry i of the panel's Avatar: 0 is the boy, 1 the girl.
    // It captures by reference, so it may only be used inside this function.
    auto avatar = [&](int i, const char* name, const char* label, const char* sprite, float x) {
        engine::Button* b = MakeButton(card, name, label, kCentre, {x, -20}, {240, 220}, Color::white(), 24);
        b->GetComponent<engine::Image>()->SetSprite("ui_button_Yellow_two");
        Marker(b->gameObject(), "Face", kTop, {0, -70}, {96, 96}, Color::white())->GetComponent<engine::Image>()->SetSprite(sprite);
        panel->Avatar[i].SpriteBtn = b->GetComponent<engine::Image>();
        panel->Avatar[i].select = Marker(b->gameObject(), "select", {0.5f, 0}, {0, 10}, {200, 10}, Color(1, 0.85f, 0.2f));
        panel->Avatar[i].select->SetActive(false);
        return b;
    };
    // The two line breaks push the label down, below the face in the upper part of the button.
    panel->btnSelectMen = avatar(0, "btnSelectMen", "\n\nBoy [1]", "ui_avatar_boy", -140);
    panel->btnSelectWomen = avatar(1, "btnSelectWomen", "\n\nGirl [2]", "ui_avatar_girl", 140);
    keys.Bind(KeyCode::Alpha1, "Boy", {panel->btnSelectMen});
    keys.Bind(KeyCode::Alpha2, "Girl", {panel->btnSelectWomen});
    root.selectSkinPanel = panel;
    engine::Ref<engine::Button> boy = panel->btnSelectMen;
    // An unattended run picks the boy.
    Register(root, panel->gameObject(), nullptr, [boy]() -> engine::Button* { return boy.get(); });

    auto* story = MakePanel<LineStoryPanel>(canvas, "LineStoryPanel", kStoryOrder, true);
    // A lighter shade than usual, 0.4 instead of 0.65, leaves more of the scene visible behind the
    // story.
    GameObject* storyCard = ShadedCard(story->gameObject(), {620, 320}, Color(0, 0, 0, 0.4f));
    Caption(storyCard, "Story", "The forest is cold and dark.\nKeep the campfire burning\nand survive the nights.",
            kCentre, {0, 40}, {560, 150}, 24);
    story->btnPlay = MakeButton(storyCard, "btnPlay", "Play [Enter]", {0.5f, 0}, {0, 50}, {220, 64}, kGo, 22);
    panels::BindOnly<LineStoryPanel>(story->btnPlay, story, [](LineStoryPanel& p) { p.Close(); });
    keys.Bind(KeyCode::Return, "Story: play", {story->btnPlay});
    root.lineStoryPanel = story;
    engine::Ref<engine::Button> play = story->btnPlay;
    Register(root, story->gameObject(), nullptr, [play]() -> engine::Button* { return play.get(); });

    auto* storyline = MakePanel<StorylinePanel>(canvas, "StorylinePanel", kStorylineOrder, true);
    GameObject* lineCard = ShadedCard(storyline->gameObject(), {620, 320});
    Caption(lineCard, "Story", "Long ago the camp was full of light...", kCentre, {0, 40}, {560, 150}, 24);
    storyline->closeBtn = MakeButton(lineCard, "closeBtn", "Close [Esc]", {0.5f, 0}, {0, 50}, {200, 56}, kStop);
    // Called once closeBtn is set; keep that order.
    storyline->SetInfo();
    // The empty answer means an unattended run is offered no button here, though Esc still taps
    // Close.
    Register(root, storyline->gameObject(), storyline->closeBtn.get(), {});
}

// ---- Rating ----

void BuildRating(UIMainManager& root, GameObject* canvas, PanelKeys& keys) {
    // The thanks and the star page fill the same card and are both left active here, so the panel
    // has to choose which one to show.
    auto* panel = MakePanel<Rating>(canvas, "Rating", kRatingOrder, true);
    GameObject* card = ShadedCard(panel->gameObject(), {640, 360});
    GameObject* thanks = GameObject::Create("Congratulation", card->transform());
    Stretch(thanks, {0, 0}, {1, 1});
    Caption(thanks, "Text", "Thank you for playing!\nA shotgun for the nights ahead.", kCentre, {0, 0}, {560, 160}, 28);
    panel->Congratulation = thanks;
    GameObject* stars = GameObject::Create("RatingPanel", card->transform());
    Stretch(stars, {0, 0}, {1, 1});
    panel->RatingPanel = stars;
    Caption(stars, "Title", "Do you like the game?", kTop, {0, -44}, {540, 50}, 30);
    // Five stars of 96 at steps of 110, from x = -220 to 220, with gaps of 14.
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Button* b = MakeButton(stars, ("Star" + n).c_str(), "", kCentre, {-220.0f + 110.0f * static_cast<float>(i), 10},
                                       {96, 96}, Color(0.3f, 0.3f, 0.35f));
        GameObject* lit = Marker(b->gameObject(), "Lit", kCentre, {0, 0}, {70, 70}, Color(1, 0.85f, 0.2f));
        lit->SetActive(false);
        // The digit is made after the lit mark so that it stays readable when the star lights up.
        Caption(b->gameObject(), "Key", n, kCentre, {0, 0}, {40, 40}, 26, Color::white());
        panel->star.emplace_back(lit);
        panel->starButtons.emplace_back(b);
        engine::Ref<Rating> self(panel);
        // `i` is captured by value, so each button keeps its own number after the loop ends. Only
        // the last star, i = 4, calls FiveStar; the first four just close the panel.
        b->onClick.AddListener([self, i] {
            if (!self) return;
            if (i == 4)
                self->FiveStar();
            else
                self->Close();
        });
        keys.Bind(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + i), i == 4 ? "Five stars" : "Close the rating",
                  {engine::Ref<engine::Button>(b)});
    }
    Caption(stars, "Hint", "[1-4] close   [5] five stars", {0.5f, 0}, {0, 44}, {500, 36}, 18);
    root.ratingPanel = panel;
    engine::Ref<Rating> self(panel);
    // Esc taps the first star, which only closes the panel. The loop above must have filled
    // starButtons by now, since front() on an empty list is undefined.
    Register(root, panel->gameObject(), panel->starButtons.front().get(),
             [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; });
}

// ---- Panels nothing opens ----

void BuildUnopened(UIMainManager& root, GameObject* canvas) {
    // A small notice 200 above the centre, with no shade and a plate that lets pointers through,
    // so it does not block the game below it. It is not registered, so neither Esc nor an
    // unattended run deals with it.
    auto* notice = MakePanel<NotEnoughMoneyPanel>(canvas, "NotEnoughMoneyPanel", kNoticeOrder, true, kCentre, kCentre,
                                                  {420, 70}, {0, 200});
    engine::Image* plate = Box(notice->gameObject(), "Plate", kCentre, {0, 0}, {420, 70}, Color(0.5f, 0.15f, 0.1f, 0.9f));
    plate->SetRaycastTarget(false);
    Label(plate->gameObject(), "Not enough gold", 26, Color::white());
    root.notEnoughMoneyPanel = notice;

    auto* chest = MakePanel<TreasureChestPanel>(canvas, "TreasureChestPanel", kTreasureOrder, true);
    GameObject* card = ShadedCard(chest->gameObject(), {480, 300});
    Caption(card, "Title", "Treasure chest", kTop, {0, -40}, {400, 46}, 28);
    chest->textGold = Caption(card, "textGold", "", kCentre, {0, 20}, {300, 44}, 26, Color(1, 0.85f, 0.2f));
    chest->claimX1 = MakeButton(card, "claimX1", "Claim", {0.5f, 0}, {-110, 50}, {190, 60}, kGo, 20);
    chest->claimX2 = MakeButton(card, "claimX2", "x2 (video)", {0.5f, 0}, {110, 50}, {190, 60}, kVideo, 20);
    // Both claim buttons and the gold text are set before this call; keep that order.
    chest->SetInfo();
    // Esc taps the plain claim, not the one with the video.
    Register(root, chest->gameObject(), chest->claimX1.get(), {});
}
}  // namespace

// Needs a canvas and a root that already carries the registry. The keys component is created first
// because five of the builders bind to it. How the panels overlap is fixed by their order
// constants, not by the order of these calls.
void BuildProgressPanels(UIMainManager& root, GameObject* canvas) {
    auto* keys = canvas->AddComponent<PanelKeys>();
    BuildOutfits(root, canvas);
    BuildLeaderboard(root, canvas);
    BuildSkinChoice(root, canvas, *keys);
    BuildRating(root, canvas, *keys);
    BuildLevelUp(root, canvas, *keys);
    BuildDie(root, canvas, *keys);
    BuildUnopened(root, canvas);
    BuildAdBreak(root, canvas, *keys);
}

RatingManager* BuildRatingGift(const MapData& map) {
    GameObject* gift = GameObject::Create("RatingGift");
    // Like the campfire's area: a sensor that rays and the camera pass through.
    gift->SetLayer(kIgnoreRaycastLayer);
    gift->transform()->SetPosition(map.ratingGift);
    // A box 2 high with its centre 1 up reaches from the gift's position to 2 above it, and 0.8 to
    // each side.
    auto* trigger = gift->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(engine::Vector3(1.6f, 2.0f, 1.6f));
    trigger->SetCenter(engine::Vector3(0, 1.0f, 0));
    // Starts switched off, like the model below, so walking over the spot has no effect until the
    // collider is enabled.
    trigger->SetEnabled(false);
    auto* body = gift->AddComponent<engine::Rigidbody>();
    // The kinematic body lets the trigger report contacts while neither gravity nor pushes move
    // the gift.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // The model is 0.7 high and centred at 0.35, so it stands on the ground at the gift's
    // position.
    GameObject* crowbar = AddBody(gift->transform(), "Crowbar", engine::PrimitiveType::Cube, engine::Vector3(0, 0.35f, 0),
                                  engine::Vector3(1.0f, 0.7f, 0.7f), Color(0.55f, 0.35f, 0.15f));
    // The ribbon is a child of the box, so hiding the box hides it too.
    AddBody(crowbar->transform(), "Ribbon", engine::PrimitiveType::Cube, engine::Vector3(0, 0.52f, 0), engine::Vector3(1.05f, 0.1f, 0.25f),
            Color(0.9f, 0.15f, 0.15f));
    auto* outline = crowbar->AddComponent<Outline>();
    outline->SetEnabled(false);
    crowbar->SetActive(false);
    // The manager sits on the gift itself, which stays active, and not on the hidden model, so it
    // can switch the model, the outline and the collider on later.
    auto* rating = gift->AddComponent<RatingManager>();
    rating->Crowbar = crowbar;
    rating->_outline = outline;
    rating->ratingCollider = trigger;
    return rating;
}

}  // namespace content
