#include "content/scenes/GameUIBuilder.h"

#include <string>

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
constexpr const char* kBackgroundTemplate = "UIDimBackground";
}  // namespace

engine::Text* Label(GameObject* parent, const std::string& text, int size, const Color& color, engine::TextAnchor align) {
    GameObject* go = GameObject::Create("Label", parent->transform());
    Stretch(go, {0, 0}, {1, 1});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    return label;
}

engine::Image* Box(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, const Color& color) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchor, anchor, size, pos);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Button* MakeButton(GameObject* parent, const char* name, const std::string& label, Vector2 anchor, Vector2 pos,
                           Vector2 size, const Color& color) {
    engine::Image* image = Box(parent, name, anchor, pos, size, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Label(image->gameObject(), label, 17, Color::white());
    return button;
}

GameObject* MakePanelObject(GameObject* parent, const char* name, int order, bool startHidden, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 size, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Stretch(go, anchorMin, anchorMax, size, pos);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    go->AddComponent<engine::GraphicRaycaster>();
    auto* panel = go->AddComponent<Ostrel::UI::UIPanel>();
    panel->useBackground = false;
    panel->startHidden = startHidden;
    panel->inAnimations.scale.enabled = true;
    panel->inAnimations.scale.duration = 0.15f;
    panel->outAnimations.scale.enabled = true;
    panel->outAnimations.scale.duration = 0.15f;
    go->AddComponent<engine::CanvasGroup>();
    return go;
}

namespace {
void RegisterBackground() {
    engine::Resources::RegisterPrefab(kBackgroundTemplate, [] {
        GameObject* go = GameObject::Create("DimBackground");
        Stretch(go, {0, 0}, {1, 1});
        go->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        go->AddComponent<engine::GraphicRaycaster>();
        go->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
        auto* element = go->AddComponent<Ostrel::UI::UIElement>();
        element->inAnimations.fade.enabled = true;
        element->inAnimations.fade.duration = 0.15f;
        element->outAnimations.fade.enabled = true;
        element->outAnimations.fade.duration = 0.15f;
        go->AddComponent<Ostrel::UI::UIBackground>();
        return go;
    });
}

void BuildHud(UIMainManager& root, GameObject* canvas) {
    auto* hud = MakePanel<InGamePanel>(canvas, "InGamePanel", 10, false);
    GameObject* h = hud->gameObject();
    const float b = kBannerStrip;
    const Vector2 big{150, 150}, mid{130, 84};
    // Right-hand cluster, from the bottom right corner.
    hud->btnAtK = MakeButton(h, "btnAtK", "Attack [Q]", kBottomRight, {-110, b + 90}, big, Color(0.80f, 0.16f, 0.14f));
    hud->buttonWeapon = hud->btnAtK->gameObject()->AddComponent<ButtonWeapon>();
    hud->buttonWeapon->btnUseWeapon = hud->btnAtK;
    hud->btnShoot = MakeButton(h, "btnShoot", "Shoot [Q]", kBottomRight, {-110, b + 90}, big, Color(0.55f, 0.10f, 0.35f));
    hud->buttonGun = hud->btnShoot->gameObject()->AddComponent<ButtonGun>();
    hud->buttonGun->btnUseGun = hud->btnShoot;
    hud->btnJump = MakeButton(h, "btnJump", "Jump [Space]", kBottomRight, {-280, b + 52}, mid, Color(0.16f, 0.42f, 0.85f));
    engine::Ref<InGamePanel> self(hud);
    hud->btnJump->onClick.AddListener([self] {
        if (self) self->OnJump();
    });
    hud->btnAxe = MakeButton(h, "btnAxe", "Chop [Q]", kBottomRight, {-280, b + 150}, mid, Color(0.55f, 0.35f, 0.16f));
    hud->btnFire = MakeButton(h, "btnFire", "Fire [F]", kBottomRight, {-110, b + 230}, mid, Color(0.95f, 0.50f, 0.08f));
    hud->btnEat = MakeButton(h, "btnEat", "Eat [R]", kBottomRight, {-280, b + 248}, mid, Color(0.20f, 0.62f, 0.25f));
    hud->btnHeal = MakeButton(h, "btnHeal", "Heal [H]", kBottomRight, {-420, b + 248}, mid, Color(0.90f, 0.40f, 0.60f));
    hud->btnLoot = MakeButton(h, "btnLoot", "Loot [E]", kBottomRight, {-110, b + 330}, mid, Color(0.85f, 0.72f, 0.10f));
    hud->btnRecuse = MakeButton(h, "btnRecuse", "Rescue [E]", kBottomRight, {-280, b + 346}, mid, Color(0.10f, 0.65f, 0.65f));
    hud->btnBuyAmmo = MakeButton(h, "btnBuyAmmo", "Ammo [E]", kBottomRight, {-420, b + 346}, mid, Color(0.45f, 0.45f, 0.50f));
    hud->btnRemove = MakeButton(h, "btnRemove", "Throw [X]", kBottomRight, {-110, b + 430}, mid, Color(0.45f, 0.30f, 0.25f));
    hud->btnReturnBag = MakeButton(h, "btnReturnBag", "To bag [Z]", kBottomRight, {-280, b + 444}, mid, Color(0.35f, 0.35f, 0.60f));
    hud->btnFlashlight = MakeButton(h, "btnFlashlight", "Light [L]", kBottomRight, {-420, b + 444}, mid, Color(0.90f, 0.85f, 0.45f));
    hud->flashlightIcon_On = Box(hud->btnFlashlight->gameObject(), "IconOn", {1, 1}, {-12, -12}, {16, 16}, Color(1, 1, 0.3f));
    hud->flashlightIcon_Off = Box(hud->btnFlashlight->gameObject(), "IconOff", {1, 1}, {-12, -12}, {16, 16}, Color(0.2f, 0.2f, 0.2f));
    hud->flashlightIcon_On->gameObject()->SetActive(false);
    hud->txtFlashlightBattery = Label(hud->btnFlashlight->gameObject(), "", 13, Color::white(), engine::TextAnchor::LowerCenter);
    hud->btnCraft = MakeButton(h, "btnCraft", "Craft [C]", kBottomRight, {-420, b + 52}, mid, Color(0.55f, 0.45f, 0.30f));
    hud->btnExtract = MakeButton(h, "btnExtract", "Extract [V]", kBottomRight, {-420, b + 150}, mid, Color(0.40f, 0.55f, 0.35f));
    hud->btnPutDown = MakeButton(h, "btnPutDown", "Put down [G]", kBottomRight, {-560, b + 52}, mid, Color(0.30f, 0.55f, 0.55f));
    // Screens on the left, above the stick.
    hud->btnInventory = MakeButton(h, "btnInventory", "Items [I]", kBottomLeft, {90, b + 330}, mid, Color(0.30f, 0.30f, 0.35f));
    hud->btnBag = MakeButton(h, "btnBag", "Bag [B]", kBottomLeft, {90, b + 430}, mid, Color(0.30f, 0.30f, 0.35f));
    // Context buttons wait for the quick bar's first selection; the place-driven ones for their place.
    for (auto* b : {&hud->btnAtK, &hud->btnShoot, &hud->btnAxe, &hud->btnFire, &hud->btnEat, &hud->btnHeal, &hud->btnLoot,
                    &hud->btnRecuse, &hud->btnBuyAmmo, &hud->btnRemove, &hud->btnReturnBag, &hud->btnFlashlight,
                    &hud->btnCraft, &hud->btnExtract, &hud->btnPutDown})
        (*b)->gameObject()->SetActive(false);
    // The rank under the top bar.
    engine::Image* rank = Box(h, "Rank", kTopRight, {-90, -112}, {140, 44}, Color(0, 0, 0, 0.45f));
    rank->SetRaycastTarget(false);
    hud->txtRankCup = Label(rank->gameObject(), "#1000", 24, Color(1, 0.85f, 0.2f));
    root.inGamePanel = hud;
    root.shootPanel = MakePanel<ShootPanel>(canvas, "ShootPanel", 9, true);
}

void BuildTopBar(UIMainManager& root, GameObject* canvas) {
    auto* info = MakePanel<InfoPanel>(canvas, "InfoPanel", 11, false, kTopLeft, kTopRight, {0, 76}, {0, -38});
    GameObject* i = info->gameObject();
    engine::Image* back = Box(i, "Back", kCentre, {0, 0}, {0, 0}, Color(0.08f, 0.10f, 0.08f, 0.78f));
    Stretch(back->gameObject(), {0, 0}, {1, 1});
    back->SetRaycastTarget(false);
    info->imgAvatar = Box(i, "Avatar", {0, 0.5f}, {42, 0}, {56, 56}, Color(0.85f, 0.70f, 0.55f));
    info->defaultAva = "ui_avatar_boy";
    info->girlDefaultAva = "ui_avatar_girl";
    info->Level_txt = Label(Box(i, "Level", {0, 0.5f}, {104, 12}, {50, 30}, Color(0.2f, 0.2f, 0.2f))->gameObject(), "1", 18,
                            Color::white());
    engine::Image* expBack = Box(i, "ExpBack", {0, 0.5f}, {184, -18}, {210, 12}, Color(0.2f, 0.2f, 0.25f));
    info->ExpSlide = Box(expBack->gameObject(), "Exp", kCentre, {0, 0}, {210, 12}, Color(0.35f, 0.65f, 1.0f));
    info->ExpSlide->SetType(engine::Image::Type::Filled);
    info->ExpSlide->SetFillMethod(engine::Image::FillMethod::Horizontal);
    engine::Image* hungerBack = Box(i, "HungerBack", {0, 0.5f}, {320, 12}, {220, 22}, Color(0.25f, 0.15f, 0.1f));
    info->HungerBar = Box(hungerBack->gameObject(), "Hunger", kCentre, {0, 0}, {220, 22}, Color(0.95f, 0.55f, 0.15f));
    info->HungerBar->SetType(engine::Image::Type::Filled);
    info->HungerBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    info->Hunger_text = Label(hungerBack->gameObject(), "100/100", 15, Color::white());
    engine::Image* gold = Box(i, "Gold", {0, 0.5f}, {500, 0}, {120, 40}, Color(0.35f, 0.28f, 0.05f));
    info->txtGold = Label(gold->gameObject(), "50", 20, Color(1, 0.85f, 0.2f));
    engine::Image* clock = Box(i, "Clock", kCentre, {40, 0}, {150, 56}, Color(0.12f, 0.14f, 0.22f));
    info->timeText = Label(clock->gameObject(), "6:00", 22, Color::white(), engine::TextAnchor::UpperCenter);
    info->dayText = Label(clock->gameObject(), "Day 1", 16, Color(0.8f, 0.85f, 1), engine::TextAnchor::LowerCenter);
    GameObject* sky = GameObject::Create("SkyIcons", i->transform());
    Stretch(sky, kCentre, kCentre, {40, 40}, {-60, 0});
    info->dayTimeIcon = Box(sky, "Sun", kCentre, {0, 0}, {34, 34}, Color(1, 0.85f, 0.2f));
    info->nightTimeIcon = Box(sky, "Moon", kCentre, {0, 60}, {30, 30}, Color(0.75f, 0.8f, 1));
    info->dayIconOG_yPos = 60;
    info->nightIconOG_yPos = 60;
    info->clearWeatherIcon = Box(i, "Clear", kCentre, {150, 0}, {30, 30}, Color(1, 0.95f, 0.6f));
    const Vector2 menu{110, 52};
    const Color menuColor(0.25f, 0.32f, 0.45f);
    info->btnSetting = MakeButton(i, "btnSetting", "Settings [Esc]", {1, 0.5f}, {-64, 0}, menu, menuColor);
    info->btnLeaderboard = MakeButton(i, "btnLeaderboard", "Ranks [P]", {1, 0.5f}, {-180, 0}, menu, menuColor);
    info->btnBooster = MakeButton(i, "btnBooster", "Boost [U]", {1, 0.5f}, {-296, 0}, menu, menuColor);
    info->btnOutFit = MakeButton(i, "btnOutFit", "Outfits [O]", {1, 0.5f}, {-412, 0}, menu, menuColor);
    info->btnAdsHunger = MakeButton(i, "btnAdsHunger", "Food video [N]", {1, 0.5f}, {-528, 0}, menu, Color(0.75f, 0.25f, 0.2f));
    root.infoPanel = info;
}

void BuildWarnings(UIMainManager& root, GameObject* canvas) {
    auto* banner = MakePanel<WarningPanel>(canvas, "WarningPanel", 20, true, kCentre, kCentre, {760, 70}, {0, 140});
    // The red overlay is the banner's child: hiding the banner takes it off the screen.
    engine::Image* red = Box(banner->gameObject(), "RedPanel", kCentre, {0, -140}, {4000, 3000}, Color(0.9f, 0, 0, 0.25f));
    red->SetRaycastTarget(false);
    banner->redPanel = red->gameObject();
    engine::Image* plate = Box(banner->gameObject(), "Plate", kCentre, {0, 0}, {760, 70}, Color(0, 0, 0, 0.55f));
    plate->SetRaycastTarget(false);
    banner->warningText = Label(plate->gameObject(), "", 28, Color::white());
    banner->canvasGroup = banner->GetComponent<engine::CanvasGroup>();
    banner->canvasGroup->SetBlocksRaycasts(false);
    banner->needBetterAxeWarningColor = Color(1, 0.62f, 0.12f);
    banner->nightIsComingWarningColor = Color(0.6f, 0.72f, 1);
    banner->bagFullWarningColor = Color(1, 0.32f, 0.26f);
    banner->rainingWeatherColor = Color(0.45f, 0.85f, 1);
    banner->levelupColor = Color(1, 0.86f, 0.2f);
    root.warningPanel = banner;

    auto* hunger = MakePanel<HungryWarningPanel>(canvas, "HungryWarningPanel", 19, true, kCentre, kCentre, {600, 50}, {0, 70});
    engine::Image* hungerRed = Box(hunger->gameObject(), "RedPanel", kCentre, {0, -70}, {4000, 3000}, Color(0.9f, 0, 0, 0.15f));
    hungerRed->SetRaycastTarget(false);
    hunger->redPanel = hungerRed->gameObject();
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

UIMainManager* BuildGameUI() {
    RegisterBackground();
    GameObject* canvas = GameObject::Create("GameUI");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* root = canvas->AddComponent<UIMainManager>();
    canvas->AddComponent<PanelRegistry>();
    GameObject* background = engine::Instantiate(engine::Resources::LoadPrefab(kBackgroundTemplate), canvas->transform());
    root->background = background->GetComponent<Ostrel::UI::UIBackground>();

    BuildHud(*root, canvas);
    BuildTopBar(*root, canvas);
    BuildWarnings(*root, canvas);
    BuildNetworkPopup(*root, canvas);
    BuildRunPanels(*root, canvas);

    GameObject* board = GameObject::Create("LeaderBoardManager", canvas->transform());
    board->AddComponent<LeaderBoardManager>();
    return root;
}

}  // namespace content
