#include "content/scenes/RunPanelsBuilder.h"

#include <string>
#include <vector>

#include "content/scenes/UiParts.h"
#include "content/scenes/Visuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Above the head-up display and the top bar, below the no-internet popup.
constexpr int kTutorialOrder = 40;

const Color kCard(0.13f, 0.16f, 0.14f, 0.96f);
const Color kTextColor(0.95f, 0.93f, 0.85f);

PanelRegistry* Registry(UIMainManager& root) { return root.GetComponent<PanelRegistry>(); }

// A full-screen shade with a card in the middle that fits 800x600 above the banner strip.
GameObject* Card(GameObject* panel, Vector2 size) {
    engine::Image* shade = Box(panel, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f));
    Stretch(shade->gameObject(), {0, 0}, {1, 1});
    return Box(panel, "Card", kCentre, {0, kBannerStrip / 2}, size, kCard)->gameObject();
}

std::vector<engine::Ref<GameObject>> Screens(GameObject* card, const char* prefix, const std::vector<std::string>& texts) {
    std::vector<engine::Ref<GameObject>> screens;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string name = std::string(prefix) + std::to_string(i + 1);
        GameObject* screen = GameObject::Create(name, card->transform());
        Stretch(screen, {0, 0}, {1, 1}, {-40, -120}, {0, 40});
        Label(screen, texts[i], 26, kTextColor);
        screen->SetActive(false);
        screens.emplace_back(screen);
    }
    return screens;
}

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
        registry->Register({tutorial->gameObject(), tutorial->btnClose,
                            [self]() -> engine::Button* { return self ? self->AutoCloseButton() : nullptr; }, true, {}});
    }
}
}  // namespace

void BuildRunPanels(UIMainManager& root, GameObject* canvas) {
    if (PanelRegistry* registry = Registry(root); registry && root.infoPanel)
        registry->escFallback = {root.infoPanel->btnSetting};
    BuildTutorial(root, canvas);
}

}  // namespace content
