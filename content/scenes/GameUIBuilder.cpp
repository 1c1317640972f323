/*
 * Builds the in-game interface from code: a few small helpers make labels, boxes, buttons and
 * panels, and the Build functions combine them into the HUD, top bar, warnings and network popup.
 * BuildGameUI creates the canvas with UIMainManager on it, then passes that root to each Build
 * function, which stores its finished panels in the root's fields. Panels are canvases with their
 * own sorting order, so the order numbers decide what covers what, not the order of creation. The
 * dim background is the exception to direct building: it is registered as a template first and
 * then instantiated.
 */
#include "content/scenes/GameUIBuilder.h"

#include <string>

#include "content/scenes/BenchPanelsBuilder.h"
#include "content/scenes/ProgressPanelsBuilder.h"
#include "content/scenes/RunPanelsBuilder.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/LeaderBoard/LeaderBoardManager.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ui/UIBackground.h"
#include "packages/ui/UIElement.h"
#include "packages/ui/UIPanel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Key shared by the registration and the load in BuildGameUI; the two must match.
constexpr const char* kBackgroundTemplate = "UIDimBackground";
}  // namespace

// The label fills its parent, so `align` alone decides where the text sits. Two labels can
// therefore share one box, as "Lv" at the top and the number at the bottom of the level box do.
engine::Text* Label(GameObject* parent, const std::string& text, int size, const Color& color, engine::TextAnchor align) {
    GameObject* go = GameObject::Create("Label", parent->transform());
    Stretch(go, {0, 0}, {1, 1});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(align);
    // Text never takes the tap itself, so a tap on a caption reaches the button image behind it.
    label->SetRaycastTarget(false);
    return label;
}

// Passes the same point as both anchors, which gives a rectangle of fixed `size` placed `pos` away
// from that point of the parent. To fill a parent instead, callers make a zero-size box and call
// Stretch on it again.
engine::Image* Box(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, const Color& color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchor, anchor, size, pos);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// The box image is the tappable face, the Button sits on the same object and the caption is a
// child. Callers that need the object, to hide it or add icons, get it through the returned
// button.
engine::Button* MakeButton(GameObject* parent, const char* name, const std::string& label, Vector2 anchor, Vector2 pos,
                           Vector2 size, const Color& color, int fontSize) {
    engine::Image* image = Box(parent, name, anchor, pos, size, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Label(image->gameObject(), label, fontSize, Color::white());
    return button;
}

// Creates the common frame of a panel: its rectangle, its own canvas, a raycaster, the UIPanel and
// a CanvasGroup. Content is added by the caller.
GameObject* MakePanelObject(GameObject* parent, const char* name, int order, bool startHidden, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 size, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchorMin, anchorMax, size, pos);
    auto* canvas = go->AddComponent<engine::Canvas>();
    // Without the override the panel would be drawn in its parent's order and `order` would have
    // no effect. In this file the orders run from 9 for ShootPanel, through 10 and 11 for the HUD
    // and top bar and 19 and 20 for the warnings, to 100 for the network popup.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    go->AddComponent<engine::GraphicRaycaster>();
    auto* panel = go->AddComponent<Ostrel::UI::UIPanel>();
    // Off by default, so a panel that wants the dim background behind it has to switch this on
    // after creation.
    panel->useBackground = false;
    panel->startHidden = startHidden;
    // Panels open and close with a short scale animation of 0.15 seconds each way.
    panel->inAnimations.scale.enabled = true;
    panel->inAnimations.scale.duration = 0.15f;
    panel->outAnimations.scale.enabled = true;
    panel->outAnimations.scale.duration = 0.15f;
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

namespace {
// Stores a function that builds the dim background under the template key. It must run before
// BuildGameUI loads that key.
void RegisterBackground() {
    engine::Resources::RegisterPrefab(kBackgroundTemplate, [] {
        GameObject* go = GameObject::Create("DimBackground");
        Stretch(go, {0, 0}, {1, 1});
        // Overrides sorting but sets no order here, so the position between the panels is left to
        // whoever shows it.
        go->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        go->AddComponent<engine::GraphicRaycaster>();
        // Black at 60 percent; the image also is a raycast target unless told otherwise, and
        // nothing here turns that off.
        go->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
        auto* element = go->AddComponent<Ostrel::UI::UIElement>();
        // Fades instead of scaling, with the same 0.15 seconds as the panels so that both finish
        // together.
        element->inAnimations.fade.enabled = true;
        element->inAnimations.fade.duration = 0.15f;
        element->outAnimations.fade.enabled = true;
        element->outAnimations.fade.duration = 0.15f;
        go->AddComponent<Ostrel::UI::UIBackground>();
        return go;
    });
}

// The action buttons' grid, from the bottom-right corner in reference units: columns of 120 and
// rows of 64 with gaps of 10, above the banner strip. Its bottom row holds only the two columns
// nearest the corner, so that the quick bar's row fits beside it on a 4:3 screen.
constexpr float kCell = 120, kRowHeight = 64, kGap = 10;
// Gives the centre of a cell, measured from the bottom-right corner. Column 0 lies at -80, in line
// with the 140 wide corner button, which reaches to -150; column 1 therefore starts its count at
// 150 and lies at -220, then -350 and -480. Rows are 74 apart: row 0 is 42 above the banner strip,
// row 2 is 190 above it.
Vector2 Cell(int column, int row) {
    const float x = column == 0 ? -(kGap + kCell / 2 + 10) : -(150 + kGap + kCell / 2 + (column - 1) * (kCell + kGap));
    return {x, kBannerStrip + kGap + kRowHeight / 2 + row * (kRowHeight + kGap)};
}

// Creates the button cluster, the two screen buttons on the left and the rank, then links them to
// the InGamePanel. Only Jump, Items and Bag remain visible at the end; the rest are switched off
// until their moment comes.
void BuildHud(UIMainManager& root, GameObject* canvas) {
    auto* hud = MakePanel<InGamePanel>(canvas, "InGamePanel", 10, false);
    GameObject* h = hud->gameObject();
    const Vector2 big{140, 140}, mid{kCell, kRowHeight};
    // Right-hand cluster, from the bottom right corner; attack and shoot share the corner.
    const Vector2 corner{-80, kBannerStrip + kGap + big.y / 2};
    // The corner button is 140 high and ends 150 above the strip, so it covers rows 0 and 1 of
    // column 0. That is why no Cell(0, 0) or Cell(0, 1) is used below.
    hud->btnAtK = MakeButton(h, "btnAtK", "Attack [Q]", kBottomRight, corner, big, Color(0.80f, 0.16f, 0.14f));
    hud->buttonWeapon = hud->btnAtK->gameObject()->AddComponent<ButtonWeapon>();
    hud->buttonWeapon->btnUseWeapon = hud->btnAtK;
    // Same place and size as btnAtK, so only one of the two should be active at a time.
    hud->btnShoot = MakeButton(h, "btnShoot", "Shoot [Q]", kBottomRight, corner, big, Color(0.55f, 0.10f, 0.35f));
    hud->buttonGun = hud->btnShoot->gameObject()->AddComponent<ButtonGun>();
    hud->buttonGun->btnUseGun = hud->btnShoot;
    hud->btnJump = MakeButton(h, "btnJump", "Jump [Space]", kBottomRight, Cell(1, 0), mid, Color(0.16f, 0.42f, 0.85f));
    // The listener keeps a Ref and tests it before the call, so a click with no panel behind it
    // does nothing.
    engine::Ref<InGamePanel> self(hud);
    hud->btnJump->onClick.AddListener([self] {
        if (self) self->OnJump();
    });
    hud->btnAxe = MakeButton(h, "btnAxe", "Chop [Q]", kBottomRight, Cell(1, 1), mid, Color(0.55f, 0.35f, 0.16f));
    hud->btnCraft = MakeButton(h, "btnCraft", "Craft [C]", kBottomRight, Cell(2, 1), mid, Color(0.55f, 0.45f, 0.30f));
    hud->btnExtract = MakeButton(h, "btnExtract", "Extract [V]", kBottomRight, Cell(3, 1), mid, Color(0.40f, 0.55f, 0.35f));
    // First free cell of column 0: row 2 spans 158 to 222 above the strip, just clear of the
    // corner button's top at 150.
    hud->btnFire = MakeButton(h, "btnFire", "Fire [F]", kBottomRight, Cell(0, 2), mid, Color(0.95f, 0.50f, 0.08f));
    hud->btnEat = MakeButton(h, "btnEat", "Eat [R]", kBottomRight, Cell(1, 2), mid, Color(0.20f, 0.62f, 0.25f));
    hud->btnHeal = MakeButton(h, "btnHeal", "Heal [H]", kBottomRight, Cell(2, 2), mid, Color(0.90f, 0.40f, 0.60f));
    hud->btnPutDown = MakeButton(h, "btnPutDown", "Put down [G]", kBottomRight, Cell(3, 2), mid, Color(0.30f, 0.55f, 0.55f));
    hud->btnLoot = MakeButton(h, "btnLoot", "Loot [E]", kBottomRight, Cell(0, 3), mid, Color(0.85f, 0.72f, 0.10f));
    hud->btnRecuse = MakeButton(h, "btnRecuse", "Rescue [E]", kBottomRight, Cell(1, 3), mid, Color(0.10f, 0.65f, 0.65f));
    hud->btnBuyAmmo = MakeButton(h, "btnBuyAmmo", "Ammo [E]", kBottomRight, Cell(2, 3), mid, Color(0.45f, 0.45f, 0.50f));
    hud->btnRemove = MakeButton(h, "btnRemove", "Throw [X]", kBottomRight, Cell(0, 4), mid, Color(0.45f, 0.30f, 0.25f));
    hud->btnReturnBag = MakeButton(h, "btnReturnBag", "To bag [Z]", kBottomRight, Cell(1, 4), mid, Color(0.35f, 0.35f, 0.60f));
    hud->btnFlashlight = MakeButton(h, "btnFlashlight", "Light [L]", kBottomRight, Cell(2, 4), mid, Color(0.90f, 0.85f, 0.45f));
    // Both icons occupy the same spot, 4 units in from the button's top-right corner, so exactly
    // one is meant to show.
    hud->flashlightIcon_On = Box(hud->btnFlashlight->gameObject(), "IconOn", {1, 1}, {-12, -12}, {16, 16}, Color(1, 1, 0.3f));
    hud->flashlightIcon_Off = Box(hud->btnFlashlight->gameObject(), "IconOff", {1, 1}, {-12, -12}, {16, 16}, Color(0.2f, 0.2f, 0.2f));
    // The "on" icon starts hidden and the "off" icon visible, matching a flashlight that is not
    // lit.
    hud->flashlightIcon_On->gameObject()->SetActive(false);
    // Starts empty and sits at the lower edge, under the centred caption of the button.
    hud->txtFlashlightBattery = Label(hud->btnFlashlight->gameObject(), "", 13, Color::white(), engine::TextAnchor::LowerCenter);
    // Screens on the left, above the stick.
    hud->btnInventory = MakeButton(h, "btnInventory", "Items [I]", kBottomLeft, {80, 350}, mid, Color(0.30f, 0.30f, 0.35f));
    // 74 above the Items button, the same row spacing as the grid on the right: 64 for the button
    // plus a gap of 10.
    hud->btnBag = MakeButton(h, "btnBag", "Bag [B]", kBottomLeft, {80, 424}, mid, Color(0.30f, 0.30f, 0.35f));
    // Context buttons wait for the quick bar's first selection; the place-driven ones for their place.
    for (auto* b : {&hud->btnAtK, &hud->btnShoot, &hud->btnAxe, &hud->btnFire, &hud->btnEat, &hud->btnHeal, &hud->btnLoot,
                    &hud->btnRecuse, &hud->btnBuyAmmo, &hud->btnRemove, &hud->btnReturnBag, &hud->btnFlashlight,
                    &hud->btnCraft, &hud->btnExtract, &hud->btnPutDown})
        (*b)->gameObject()->SetActive(false);
    // The rank under the top bar.
    engine::Image* rank = Box(h, "Rank", kTopRight, {-80, -106}, {140, 44}, Color(0, 0, 0, 0.45f));
    // The rank is display only; taps on it pass through. Its upper edge is 84 below the screen's
    // top, 8 below the 76 high top bar.
    rank->SetRaycastTarget(false);
    hud->txtRankCup = Label(rank->gameObject(), "#1000", 24, Color(1, 0.85f, 0.2f));
    root.inGamePanel = hud;
    // Order 9 puts it just beneath the HUD, so the buttons stay on top of it. It starts hidden.
    root.shootPanel = MakePanel<ShootPanel>(canvas, "ShootPanel", 9, true);
}

// A bar on a dark back: the fill is a horizontal filled image, the text (if any) sits inside.
engine::Image* Bar(GameObject* parent, const char* name, Vector2 pos, Vector2 size, const Color& back, const Color& fill) {
    // The temporary name string lives until Box returns, so handing over its c_str() is valid for
    // the call.
    engine::Image* backImage = Box(parent, (std::string(name) + "Back").c_str(), {0, 0.5f}, pos, size, back);
    backImage->SetRaycastTarget(false);
    // Centred in the back with the same size, so a full bar covers the back exactly and a lower
    // fill amount uncovers it.
    engine::Image* bar = Box(backImage->gameObject(), name, kCentre, {0, 0}, size, fill);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    return bar;
}

// Along the top, 76 high: the player's own state from the left edge, the clock in the centre,
// the menu buttons from the right edge. Fits a 4:3 screen (1108 reference units wide).
void BuildTopBar(UIMainManager& root, GameObject* canvas) {
    // Anchored from the top-left to the top-right corner, so the width follows the screen and the
    // 0 adds nothing to it. The height is 76 and the centre 38 below the edge, which makes the bar
    // touch the top.
    auto* info = MakePanel<InfoPanel>(canvas, "InfoPanel", 11, false, kTopLeft, kTopRight, {0, 76}, {0, -38});
    GameObject* i = info->gameObject();
    engine::Image* back = Box(i, "Back", kCentre, {0, 0}, {0, 0}, Color(0.08f, 0.10f, 0.08f, 0.78f));
    // Replaces the zero-size box with one that fills the whole bar.
    Stretch(back->gameObject(), {0, 0}, {1, 1});
    back->SetRaycastTarget(false);
    // White leaves the sprite's own colours unchanged when an avatar is set.
    info->imgAvatar = Box(i, "Avatar", {0, 0.5f}, {34, 0}, {52, 52}, Color::white());
    info->defaultAva = "ui_avatar_boy";
    info->girlDefaultAva = "ui_avatar_girl";
    engine::Image* level = Box(i, "Level", {0, 0.5f}, {90, 0}, {48, 52}, Color(0.2f, 0.2f, 0.2f));
    level->SetRaycastTarget(false);
    Label(level->gameObject(), "Lv", 12, Color(0.75f, 0.78f, 0.85f), engine::TextAnchor::UpperCenter);
    info->Level_txt = Label(level->gameObject(), "1", 20, Color::white(), engine::TextAnchor::LowerCenter);
    // Health over hunger over experience, each with its numbers inside.
    const float barsX = 217, barsWidth = 190;
    // The three bars are stacked inside the panel's 38 units above and below its centre: health
    // spans 8 to 30, hunger -16 to 4 and experience -30 to -22. Horizontally they run from 122 to
    // 312, between the level box ending at 114 and the coin starting at 323.
    info->HPBar = Bar(i, "HPBar", {barsX, 19}, {barsWidth, 22}, Color(0.22f, 0.08f, 0.08f), Color(0.85f, 0.15f, 0.15f));
    info->HP_text = Label(info->HPBar->gameObject(), "100/100", 15, Color::white());
    info->HungerBar = Bar(i, "Hunger", {barsX, -6}, {barsWidth, 20}, Color(0.25f, 0.15f, 0.1f), Color(0.95f, 0.55f, 0.15f));
    info->Hunger_text = Label(info->HungerBar->gameObject(), "100/100", 14, Color::white());
    info->ExpSlide = Bar(i, "Exp", {barsX, -26}, {barsWidth, 8}, Color(0.2f, 0.2f, 0.25f), Color(0.35f, 0.65f, 1.0f));
    engine::Image* coin = Box(i, "GoldIcon", {0, 0.5f}, {336, 0}, {26, 26}, Color::white());
    coin->SetSprite("ui_icon_gold");
    coin->SetRaycastTarget(false);
    engine::Image* gold = Box(i, "Gold", {0, 0.5f}, {390, 0}, {76, 36}, Color(0.35f, 0.28f, 0.05f));
    gold->SetRaycastTarget(false);
    info->txtGold = Label(gold->gameObject(), "50", 20, Color(1, 0.85f, 0.2f));
    engine::Image* clock = Box(i, "Clock", kCentre, {0, 0}, {130, 56}, Color(0.12f, 0.14f, 0.22f));
    // The hour shows only while a sun dial stands on the map.
    info->timeText = Label(clock->gameObject(), "6:00", 22, Color(1, 1, 1, 0), engine::TextAnchor::UpperCenter);
    info->dayText = Label(clock->gameObject(), "Day 1", 16, Color(0.8f, 0.85f, 1), engine::TextAnchor::LowerCenter);
    // Common parent of the sun and moon, left of the clock. Their y values are relative to it, and
    // its own centre lies on the bar's centre line.
    GameObject* sky = GameObject::Create("SkyIcons", i->transform());
    Stretch(sky, kCentre, kCentre, {36, 36}, {-88, 0});
    info->dayTimeIcon = Box(sky, "Sun", kCentre, {0, 0}, {32, 32}, Color(1, 0.85f, 0.2f));
    info->nightTimeIcon = Box(sky, "Moon", kCentre, {0, 60}, {28, 28}, Color(0.75f, 0.8f, 1));
    // At 60 an icon is out of sight: the bar's centre is 38 below the screen's top, so even the
    // sun's lower edge, at 60 - 16 = 44, lies above it. The sun starts at 0, in view, and the moon
    // at 60.
    info->dayIconOG_yPos = 60;
    info->nightIconOG_yPos = 60;
    info->clearWeatherIcon = Box(i, "Clear", kCentre, {84, 0}, {30, 30}, Color(1, 0.95f, 0.6f));
    const Vector2 menu{84, 56};
    const Color menuColor(0.25f, 0.32f, 0.45f);
    // Counts from the right edge in steps of 88, the button width of 84 plus a gap of 4. Number 4
    // has its centre at -402 and its left edge at -444, which is 664 on a screen 1108 wide; the
    // weather icon right of the clock ends at 653, so they just miss each other.
    auto menuAt = [](int k) { return Vector2{-50.0f - 88.0f * static_cast<float>(k), 0}; };
    info->btnSetting = MakeButton(i, "btnSetting", "Settings\n[Esc]", {1, 0.5f}, menuAt(0), menu, menuColor, 15);
    info->btnLeaderboard = MakeButton(i, "btnLeaderboard", "Ranks\n[P]", {1, 0.5f}, menuAt(1), menu, menuColor, 15);
    info->btnBooster = MakeButton(i, "btnBooster", "Boost\n[U]", {1, 0.5f}, menuAt(2), menu, menuColor, 15);
    info->btnOutFit = MakeButton(i, "btnOutFit", "Outfits\n[O]", {1, 0.5f}, menuAt(3), menu, menuColor, 15);
    info->btnAdsHunger = MakeButton(i, "btnAdsHunger", "Food video\n[N]", {1, 0.5f}, menuAt(4), menu, Color(0.75f, 0.25f, 0.2f), 15);
    root.infoPanel = info;
}

// Builds the general banner and the hunger banner. Each carries a large red overlay, and neither
// blocks taps on the game beneath.
void BuildWarnings(UIMainManager& root, GameObject* canvas) {
    auto* banner = MakePanel<WarningPanel>(canvas, "WarningPanel", 20, true, kCentre, kCentre, {760, 70}, {0, 140});
    // The red overlay is the banner's child: hiding the banner takes it off the screen.
    engine::Image* red = Box(banner->gameObject(), "RedPanel", kCentre, {0, -140}, {4000, 3000}, Color(0.9f, 0, 0, 0.25f));
    red->SetRaycastTarget(false);
    banner->redPanel = red->gameObject();
    engine::Image* plate = Box(banner->gameObject(), "Plate", kCentre, {0, 0}, {760, 70}, Color(0, 0, 0, 0.55f));
    plate->SetRaycastTarget(false);
    banner->warningText = Label(plate->gameObject(), "", 28, Color::white());
    // The result is used without a check, so the panel must already carry a CanvasGroup at this
    // point.
    banner->canvasGroup = banner->GetComponent<engine::CanvasGroup>();
    // With raycasts off for the group, a visible banner cannot swallow taps meant for the buttons.
    banner->canvasGroup->SetBlocksRaycasts(false);
    banner->needBetterAxeWarningColor = Color(1, 0.62f, 0.12f);
    banner->nightIsComingWarningColor = Color(0.6f, 0.72f, 1);
    banner->bagFullWarningColor = Color(1, 0.32f, 0.26f);
    banner->rainingWeatherColor = Color(0.45f, 0.85f, 1);
    banner->levelupColor = Color(1, 0.86f, 0.2f);
    root.warningPanel = banner;

    // One order below the general banner and 70 units lower, so the two can be up together without
    // their texts overlapping: this one spans 45 to 95 above the centre, the other 105 to 175.
    auto* hunger = MakePanel<HungryWarningPanel>(canvas, "HungryWarningPanel", 19, true, kCentre, kCentre, {600, 50}, {0, 70});
    engine::Image* hungerRed = Box(hunger->gameObject(), "RedPanel", kCentre, {0, -70}, {4000, 3000}, Color(0.9f, 0, 0, 0.15f));
    hungerRed->SetRaycastTarget(false);
    hunger->redPanel = hungerRed->gameObject();
    // The text is fixed here, unlike that of the general banner, which starts empty and is filled
    // when a warning is shown.
    hunger->warningText = Label(hunger->gameObject(), "You are starving! Eat something!", 24, Color(1, 0.3f, 0.25f));
    hunger->warningColor = Color(1, 0.3f, 0.25f);
    hunger->canvasGroup = hunger->GetComponent<engine::CanvasGroup>();
    hunger->canvasGroup->SetBlocksRaycasts(false);
    root.hungryWarningPanel = hunger;
}

void BuildNetworkPopup(UIMainManager& root, GameObject* canvas) {
    // On top of everything; a tap closes it.
    auto* popup = MakePanel<NetworkErrorPanel>(canvas, "NetworkErrorPanel", 100, true);
    engine::Image* shade = Box(popup->gameObject(), "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.72f));
    // The shade fills the panel and is the button itself, so a tap anywhere on it counts, also on
    // the message, whose label lets taps through.
    Stretch(shade->gameObject(), {0, 0}, {1, 1});
    auto* tap = shade->gameObject()->AddComponent<engine::Button>();
    engine::Ref<NetworkErrorPanel> self(popup);
    tap->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
    Label(shade->gameObject(), "No internet connection\nTap to close", 30, Color::white());
    root.networkErrorPanel = popup;
}
}  // namespace

// Creates the canvas, the root and the panels, and returns the root for builders that add more to
// it. The root component has to exist before the Build calls, since they write into its fields.
UIMainManager* BuildGameUI() {
    RegisterBackground();
    GameObject* canvas = GameObject::Create("GameUI");
    MakeScreenCanvas(canvas);
    auto* root = canvas->AddComponent<UIMainManager>();
    canvas->AddComponent<PanelRegistry>();
    // Needs RegisterBackground to have run, and the canvas to exist as its parent.
    GameObject* background = engine::Instantiate(engine::Resources::LoadPrefab(kBackgroundTemplate), canvas->transform());
    root->background = background->GetComponent<Ostrel::UI::UIBackground>();

    BuildHud(*root, canvas);
    BuildTopBar(*root, canvas);
    BuildWarnings(*root, canvas);
    BuildNetworkPopup(*root, canvas);
    BuildRunPanels(*root, canvas);
    BuildBenchPanels(*root, canvas);

    GameObject* board = GameObject::Create("LeaderBoardManager", canvas->transform());
    board->AddComponent<LeaderBoardManager>();
    BuildProgressPanels(*root, canvas);
    return root;
}

}  // namespace content
