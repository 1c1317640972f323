/*
 * Creates the panels used during a run (tutorial, settings, boosters, food offer, cutscene cover),
 * the flying reward particles and the campfire marker. Each builder makes its object, fills the
 * public fields of its component, stores it in the UI root, and, where Esc or an unattended run
 * matters, enters it in the root's PanelRegistry. The sorting orders decide what covers what, not
 * the order of building. The registry, the info panel and the in-game panel are read here, so they
 * have to be set up before BuildRunPanels; if one is missing, the links to it are skipped.
 */
#include "content/scenes/RunPanelsBuilder.h"

#include <string>
#include <vector>

#include "content/scenes/BagPanelsBuilder.h"
#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/player/Item/BulletCount.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "game/ui/Effects/ParticleImageController.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "packages/ui/UIPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Above the head-up display and the top bar, below the no-internet popup.
constexpr int kTutorialOrder = 40;
// Higher orders draw on top: settings (45) cover the tutorial (40), the food offer (35) covers the
// boosters (30), and the particles (60) fly over all four. Keep these relations when a value
// changes.
constexpr int kSettingsOrder = 45;
constexpr int kBoosterOrder = 30;
constexpr int kHungerOrder = 35;
constexpr int kEffectsOrder = 60;
// Over every panel but the no-internet popup.
constexpr int kCoverOrder = 99;

const Color kCard(0.13f, 0.16f, 0.14f, 0.96f);
const Color kTextColor(0.95f, 0.93f, 0.85f);

// Returns null when the root has no registry, so callers test the result before they register.
PanelRegistry* Registry(UIMainManager& root) { return root.GetComponent<PanelRegistry>(); }

// A full-screen shade with a card in the middle that fits 800x600 above the banner strip.
GameObject* Card(GameObject* panel, Vector2 size) {
    // The zero size is only a start: the Stretch below anchors the shade to all four edges of the
    // panel.
    engine::Image* shade = Box(panel, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f));
    Stretch(shade->gameObject(), {0, 0}, {1, 1});
    // Moving the card up by half the strip centres it in the space above the banner instead of on
    // the whole screen.
    return Box(panel, "Card", kCentre, {0, kBannerStrip / 2}, size, kCard)->gameObject();
}

// Builds one text page per entry, named by prefix and a number from 1, such as "Chopping1", and
// returns them in the order of the texts. The pages share one area, so they start hidden; shown
// together, their texts would overlap.
std::vector<engine::Ref<GameObject>> Screens(GameObject* card, const char* prefix, const std::vector<std::string>& texts) {
    std::vector<engine::Ref<GameObject>> screens;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string name = std::string(prefix) + std::to_string(i + 1);
        GameObject* screen = GameObject::Create(name, card->transform());
        // On the 680 by 400 card this gives a 640 by 280 area shifted up by 40, which leaves 100
        // units free at the bottom. The tutorial's buttons, centred at 50 and 60 high, end at 80
        // and stay clear of the text.
        Stretch(screen, {0, 0}, {1, 1}, {-40, -120}, {0, 40});
        Label(screen, texts[i], 26, kTextColor);
        screen->SetActive(false);
        screens.emplace_back(screen);
    }
    return screens;
}

// Registers a panel whose close button is also what an unattended run taps.
void RegisterClosable(UIMainManager& root, Ostrel::UI::BaseUI* panel, engine::Button* close, bool fullScreen) {
    PanelRegistry* registry = Registry(root);
    if (!registry) return;
    engine::Ref<engine::Button> button(close);
    // The lambda keeps its own copy of the Ref, since it outlives this call.
    registry->Register({panel->gameObject(), button, [button]() -> engine::Button* { return button.get(); }, fullScreen, {}});
}

// A labelled on/off switch: the whole track is the button.
ButtonSetting* Switch(GameObject* card, const char* name, const std::string& caption, float y, engine::Ref<engine::Button>& button) {
    Label(Box(card, (std::string(name) + "Caption").c_str(), kCentre, {-110, y}, {180, 50}, Color(0, 0, 0, 0))->gameObject(),
          caption, 24, kTextColor);
    engine::Image* track = Box(card, name, kCentre, {100, y}, {140, 50}, Color(0.30f, 0.34f, 0.30f));
    button = track->gameObject()->AddComponent<engine::Button>();
    auto* sw = track->gameObject()->AddComponent<ButtonSetting>();
    sw->rectButton = track->GetComponent<engine::RectTransform>();
    sw->imageButton = track;
    engine::Image* handle = Box(track->gameObject(), "Handle", kCentre, {0, 0}, {60, 44}, Color(0.92f, 0.92f, 0.88f));
    // The handle lets presses through to the track, which holds the button; otherwise the part of
    // the switch under the handle would not react.
    handle->SetRaycastTarget(false);
    sw->rectHandle = handle->GetComponent<engine::RectTransform>();
    // Both labels are created active on the same track, and the switch component gets their
    // objects so that it can turn them on and off.
    sw->textOn = Label(track->gameObject(), "ON", 18, Color(0.3f, 0.9f, 0.4f))->gameObject();
    sw->textOff = Label(track->gameObject(), "OFF", 18, Color(0.9f, 0.4f, 0.3f))->gameObject();
    return sw;
}

void BuildSettings(UIMainManager& root, GameObject* canvas) {
    auto* settings = MakePanel<SettingPanel>(canvas, "SettingPanel", kSettingsOrder, true);
    GameObject* card = Card(settings->gameObject(), {460, 380});
    Label(Box(card, "Title", kTop, {0, -34}, {300, 44}, Color(0.25f, 0.32f, 0.45f))->gameObject(), "Settings", 24,
          Color::white());
    // Rows are 70 units apart and 50 high, which leaves a gap of 20 between switches.
    settings->btnSettingSound = Switch(card, "Sound", "Sound", 80, settings->btnSound);
    settings->btnSettingMusic = Switch(card, "Music", "Music", 10, settings->btnMusic);
    settings->btnSettingVibrate = Switch(card, "Vibrate", "Vibration", -60, settings->btnVibrate);
    settings->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {0, 46}, {200, 56}, Color(0.55f, 0.22f, 0.20f));
    root.settingPanel = settings;
    RegisterClosable(root, settings, settings->btnClose.get(), false);
}

// Black, faded in and out on real time (cutscenes start while the game is paused).
void BuildCover(UIMainManager& root, GameObject* canvas) {
    // Uses MakePanelObject instead of MakePanel so that the animations can be set before the panel
    // component is added.
    GameObject* go = MakePanelObject(canvas, "CutsceneTransitionPanel", kCoverOrder, true, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* element = go->GetComponent<Ostrel::UI::UIPanel>();
    // The same settings go to the way in and the way out: no scaling, just a 0.3 s fade. Scaling
    // would uncover the screen's edges while the black image grows or shrinks.
    for (auto* anim : {&element->inAnimations, &element->outAnimations}) {
        anim->scale.enabled = false;
        anim->fade.enabled = true;
        anim->fade.duration = 0.3f;
    }
    engine::Image* black = Box(go, "Black", kCentre, {0, 0}, {0, 0}, Color::black());
    Stretch(black->gameObject(), {0, 0}, {1, 1});
    root.cutsceneTransitionPanel = go->AddComponent<CutsceneTransitionPanel>();
    // Nothing to close under a cutscene's cover: Esc waits.
    if (PanelRegistry* registry = Registry(root)) registry->Register({go, {}, {}, true, {}});
}

// One booster row: icon, name and effect, and the video button with its two labels.
void RegisterBoosterRow() {
    // A prefab already known under this name ends the call, so building the boosters again does
    // not register the row twice.
    if (engine::Resources::LoadPrefab("BoosterSlot")) return;
    // The lambda captures nothing, so it can run long after this function has returned; each run
    // creates a fresh row.
    engine::Resources::RegisterPrefab("BoosterSlot", [] {
        GameObject* go = GameObject::Create("BoosterSlot");
        // Across the 600 units the icon takes 16 to 88, the texts 100 to 320 and the button 395 to
        // 585. A wider text box has 75 units before it reaches the button.
        Stretch(go, kCentre, kCentre, {600, 96});
        go->AddComponent<engine::Image>()->SetColor(Color(0.20f, 0.24f, 0.22f));
        auto* slot = go->AddComponent<BoosterSlot>();
        slot->boosterIcon = Box(go, "Icon", {0, 0.5f}, {52, 0}, {72, 72}, Color(0.95f, 0.75f, 0.25f));
        slot->boosterIcon->SetRaycastTarget(false);
        slot->boosterName = Label(Box(go, "Name", {0, 0.5f}, {210, 14}, {220, 40}, Color(0, 0, 0, 0))->gameObject(), "", 22,
                                  kTextColor, engine::TextAnchor::MiddleLeft);
        slot->boosterEffectText = Label(Box(go, "Effect", {0, 0.5f}, {210, -22}, {220, 30}, Color(0, 0, 0, 0))->gameObject(),
                                        "", 20, Color(0.4f, 1, 0.4f), engine::TextAnchor::MiddleLeft);
        engine::Image* button = Box(go, "activateBoosterBtn", {1, 0.5f}, {-110, 0}, {190, 76}, Color(0.20f, 0.55f, 0.30f));
        slot->activateBoosterBtn = button->gameObject()->AddComponent<engine::Button>();
        // The two labels lie on top of each other and start empty, so at any time only one of them
        // should carry text.
        slot->boosterBtn_Activate_Text = Label(button->gameObject(), "", 18, Color::white());
        slot->boosterBtn_RemainingTime_Text = Label(button->gameObject(), "", 22, Color::white());
        return go;
    });
}

void BuildBoosters(UIMainManager& root, GameObject* canvas) {
    // The row prefab is registered before the panel exists, so it can be loaded as soon as the
    // panel fills its list.
    RegisterBoosterRow();
    auto* panel = MakePanel<BoosterPanel>(canvas, "BoosterPanel", kBoosterOrder, true);
    GameObject* card = Card(panel->gameObject(), {660, 440});
    Label(Box(card, "Title", kTop, {0, -34}, {300, 44}, Color(0.25f, 0.32f, 0.45f))->gameObject(), "Boosters", 24,
          Color::white());
    GameObject* holder = GameObject::Create("BoosterSlots", card->transform());
    // On the 660 by 440 card the list area is 630 by 270, wide enough for the 600-unit rows. It
    // keeps 75 units free above, where the title ends at 56, and 95 below, where the button ends
    // at 72.
    Stretch(holder, {0, 0}, {1, 1}, {-30, -170}, {0, 10});
    auto* column = holder->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    panel->boosterSlotsHolder = holder->transform();
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {0, 44}, {200, 56}, Color(0.55f, 0.22f, 0.20f));
    root.boosterPanel = panel;
    RegisterClosable(root, panel, panel->btnClose.get(), true);
}

void BuildAddHunger(UIMainManager& root, GameObject* canvas) {
    auto* panel = MakePanel<AddHungerPanel>(canvas, "AddHungerPanel", kHungerOrder, true);
    GameObject* card = Card(panel->gameObject(), {460, 300});
    // The amount of food is fixed text here and is not read from any config, so it has to be
    // changed by hand together with the reward.
    Label(Box(card, "Text", kCentre, {0, 70}, {400, 90}, Color(0, 0, 0, 0))->gameObject(),
          "Hungry?\nWatch a video for 50 food.", 24, kTextColor);
    panel->btnWatchAds = MakeButton(card, "btnWatchAds", "Watch video", {0.5f, 0}, {100, 50}, {180, 60},
                                    Color(0.20f, 0.55f, 0.30f));
    panel->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {-100, 50}, {180, 60}, Color(0.55f, 0.22f, 0.20f));
    root.addHungerPanel = panel;
    RegisterClosable(root, panel, panel->btnClose.get(), false);
}

// Cups fly from the screen's centre to the rank, gold to the gold counter, over the panels.
void BuildEffects(UIMainManager& root, GameObject* canvas) {
    GameObject* layer = GameObject::Create("Effects", canvas->transform());
    Stretch(layer, {0, 0}, {1, 1});
    auto* layerCanvas = layer->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it; without this line the
    // order below would have no effect.
    layerCanvas->SetOverrideSorting(true);
    layerCanvas->SetSortingOrder(kEffectsOrder);
    // Captures by reference, which is fine because the lambda is only called inside this function.
    // Count, spread and timing are shared by all bursts; just name, colour and target differ.
    auto burst = [&](const char* name, const Color& color, engine::RectTransform* target) {
        GameObject* go = GameObject::Create(name, layer->transform());
        Stretch(go, kCentre, kCentre, {10, 10});
        auto* b = go->AddComponent<engine::UiParticleBurst>();
        b->SetCount(8);
        b->SetColor(color);
        b->SetParticleSize({28, 28});
        b->SetSpread(90);
        b->SetFlightTime(0.8f);
        b->SetInterval(0.05f);
        if (target) b->SetTarget(target);
        return b;
    };
    auto rectOf = [](engine::Component* c) { return c ? c->GetComponent<engine::RectTransform>() : nullptr; };
    root.cupEffetc = burst("CupBurst", Color(1, 0.85f, 0.2f), rectOf(root.inGamePanel ? root.inGamePanel->txtRankCup.get() : nullptr));
    root.goldEffect = burst("GoldBurst", Color(1, 0.7f, 0.1f), rectOf(root.infoPanel ? root.infoPanel->txtGold.get() : nullptr));
    auto* effects = layer->AddComponent<ParticleImageController>();
    // Bought ammunition flies to the bullet counter, each kind in its colour.
    engine::RectTransform* bullets = rectOf(root.inGamePanel ? root.inGamePanel->BulletCount.get() : nullptr);
    effects->revolverAmmoEffect = burst("RevolverAmmoBurst", Color(0.85f, 0.65f, 0.3f), bullets);
    effects->shotgunAmmoEffect = burst("ShotgunAmmoBurst", Color(0.9f, 0.3f, 0.2f), bullets);
    effects->energyAmmoEffect = burst("EnergyAmmoBurst", Color(0.3f, 0.9f, 1), bullets);
    effects->snowballAmmoEffect = burst("SnowballAmmoBurst", Color(0.95f, 0.97f, 1), bullets);
    effects->crossbowAmmoEffect = burst("CrossbowAmmoBurst", Color(0.6f, 0.45f, 0.25f), bullets);
    effects->frozenShurikenAmmoEffect = burst("FrozenShurikenAmmoBurst", Color(0.5f, 0.75f, 1), bullets);
}

// The campfire marker works in screen pixels: a root canvas of its own, without a scaler, under
// the head-up display. Its images take no pointers.
void BuildIndicator(UIMainManager& root) {
    GameObject* screen = GameObject::Create("IndicatorCanvas");
    screen->AddComponent<engine::RectTransform>();
    screen->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    GameObject* go = MakePanelObject(screen, "ObjectiveIndicatorPanel", 5, false, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* panel = go->AddComponent<ObjectiveIndicatorPanel>();
    // Both images are anchored to the bottom-left corner, so without a scaler an anchored position
    // is a pixel position: (400, 300) lies 400 pixels right of and 300 above that corner.
    panel->indicator = Box(go, "Arrow", kBottomLeft, {0, 0}, {36, 48}, Color(1, 0.55f, 0.1f));
    panel->campfireIcon = Box(go, "CampfireIcon", kBottomLeft, {0, 0}, {40, 40}, Color(1, 0.85f, 0.2f));
    for (engine::Image* image : {panel->indicator.get(), panel->campfireIcon.get()}) image->SetRaycastTarget(false);
    Label(panel->campfireIcon->gameObject(), "Fire", 14, Color(0.2f, 0.1f, 0));
    root.indicatorPanel = panel;
}

// Fills two independent page lists, three pages on chopping and two on wolves, which share one
// card and one pair of buttons.
void BuildTutorial(UIMainManager& root, GameObject* canvas) {
    auto* tutorial = MakePanel<TutorialPanel>(canvas, "TutorialPanel", kTutorialOrder, true);
    GameObject* card = Card(tutorial->gameObject(), {680, 400});
    Label(Box(card, "Title", kTop, {0, -34}, {300, 44}, Color(0.85f, 0.55f, 0.15f))->gameObject(), "How to survive", 24,
          Color::white());
    tutorial->choppingTreeTutorial = Screens(card, "Chopping",
                                             {"Chop trees for wood.\nWalk up to a tree and tap Chop [Q].",
                                              "Carry the wood to the campfire.\nTap Fire [F] next to it to feed the flames.",
                                              "Keep the fire burning through the night.\nThe wolves fear its light."});
    tutorial->wolfAttackTutorial = Screens(card, "Wolves",
                                           {"The wolves hunt at night.\nTap Attack [Q] to drive them back.",
                                            "Stay close to the fire.\nEat [R] and heal [H] to stay alive."});
    tutorial->btnNextScreen = MakeButton(card, "btnNextScreen", "Next", {0.5f, 0}, {130, 50}, {220, 60},
                                         Color(0.20f, 0.55f, 0.30f));
    tutorial->btnClose = MakeButton(card, "btnClose", "Close [Esc]", {0.5f, 0}, {-130, 50}, {220, 60},
                                    Color(0.55f, 0.22f, 0.20f));
    root.tutorialPanel = tutorial;
    if (PanelRegistry* registry = Registry(root)) {
        engine::Ref<TutorialPanel> self(tutorial);
        // Registered by hand because the two buttons differ here: Esc uses btnClose, while an
        // unattended run asks AutoCloseButton at each tap, so the answer can change from page to
        // page. The Ref makes it return null once the panel is gone.
        registry->Register({tutorial->gameObject(), tutorial->btnClose,
                            [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; }, true, {}});
    }
}
}  // namespace

void BuildRunPanels(UIMainManager& root, GameObject* canvas) {
    // Gives the registry the info panel's settings button as its Esc fallback. Both have to exist
    // by now, otherwise the fallback stays as it was.
    if (PanelRegistry* registry = Registry(root); registry && root.infoPanel)
        registry->escFallback = {root.infoPanel->btnSetting};
    BuildTutorial(root, canvas);
    BuildSettings(root, canvas);
    BuildBoosters(root, canvas);
    BuildAddHunger(root, canvas);
    BuildBagPanels(root, canvas);
    // Only this step reads other panels through the root, and those were built before this
    // function; the remaining steps do not depend on each other here.
    BuildEffects(root, canvas);
    BuildIndicator(root);
    BuildCover(root, canvas);
}

}  // namespace content
