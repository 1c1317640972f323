/*
 * Checks the game's content and then builds the start scene out of plain objects. The data tables
 * and both readings of the map file are tried first, and a failure in one of them quits the
 * application before an object exists. After that come the manager objects, with the loaded tables
 * moved into the game manager, and then a canvas with the progress bar, its text and a hidden
 * network error overlay. The LoadingScene component is the meeting point: the bar's fill, the
 * text, the remote config object and the error panel are all assigned to its fields.
 */
#include "content/scenes/LoadingSceneBuilder.h"

#include <string>

#include "content/scenes/CreatureMapData.h"
#include "content/scenes/MapData.h"
#include "content/scenes/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "content/scenes/Visuals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/UI/LoadingScene.h"
#include "game/ui/Rating/AppReviewManager.h"
#include "packages/ads/AdManager.h"
#include "packages/ads/AdManagerAsset.h"
#include "packages/core/TickableManager/TickManager.h"
#include "packages/remoteconfig/RemoteConfigManager.h"
#include "packages/tracking/TrackingManager.h"

namespace content {

using engine::GameObject;

void BuildLoadingScene(engine::Scene&) {
    GameData data;
    std::string error;
    if (!GameDataLoader::LoadAll(engine::Paths::ContentDir() / "data", data, error)) {
        // A run on broken data would fail later on a missing row; it does not start.
        engine::EngineLog::Error("the game data cannot be loaded: " + error);
        // Without a running application the error is only logged; the return still leaves the
        // scene without managers or canvas.
        if (auto* app = engine::Application::Current()) app->QuitWithError(3, "The game data cannot be loaded:\n" + error);
        return;
    }
    // The forest's map is read by the game scene; a broken one stops the start here, not an empty map there.
    const auto mapFile = engine::Paths::ContentDir() / MapData::kPath;
    // Both results are thrown away, as only their success counts here. When the first reading
    // fails the second does not run, so the error text belongs to the one that failed.
    if (!MapData::Load(mapFile, error) || !CreatureMapData::Load(mapFile, error)) {
        engine::EngineLog::Error("the map cannot be loaded: " + error);
        if (auto* app = engine::Application::Current()) app->QuitWithError(3, "The map cannot be loaded:\n" + error);
        return;
    }

    GameObject::Create("TrackingManager")->AddComponent<Ostrel::Tracking::TrackingManager>();
    GameObject::Create("UpdateManager")->AddComponent<Ostrel::Core::TickManager>();

    GameObject* remoteObject = GameObject::Create("RemoteConfigManager");
    // Switched off before the component goes on and not switched on in this function. LoadingScene
    // receives this object further down.
    remoteObject->SetActive(false);
    auto* remote = remoteObject->AddComponent<Ostrel::RemoteConfig::RemoteConfigManager>();
    remote->remoteConfigData = Ostrel::RemoteConfig::RemoteConfigData::Load();

    auto* gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
    // The tables are moved out here, so `data` must not be read below this line.
    gm->data = std::move(data);
    AuthorObjectPool(gm->objectPool);

    auto* ads = GameObject::Create("AdManger")->AddComponent<Vantor::Ads::AdManager>();
    // With no asset nothing is applied and the component keeps its own settings.
    if (auto asset = Vantor::Ads::AdManagerAsset::Load()) asset->ApplyTo(*ads);

    GameObject::Create("AppReviewManager")->AddComponent<AppReviewManager>();

    GameObject* canvas = GameObject::Create("Canvas");
    MakeScreenCanvas(canvas);
    GameObject* backdrop = GameObject::Create("Backdrop", canvas->transform());
    Stretch(backdrop, {0, 0}, {1, 1});
    backdrop->AddComponent<engine::Image>()->SetColor(engine::Color(0.09f, 0.13f, 0.1f));
    GameObject* loadingObject = GameObject::Create("LoadingScene", canvas->transform());
    Stretch(loadingObject, {0, 0}, {1, 1});
    auto* loading = loadingObject->AddComponent<LoadingScene>();
    loading->timeProgress = 2.0f;
    loading->loadings = {"Loading.", "Loading..", "Loading..."};
    GameObject* bar = GameObject::Create("ProgressBar", canvas->transform());
    Stretch(bar, {0.5f, 0.2f}, {0.5f, 0.2f}, {600, 28});
    bar->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.2f, 0.2f));
    GameObject* fill = GameObject::Create("ProgressFill", bar->transform());
    // Anchored to the whole bar and 6 smaller both ways: 594 by 22 inside 600 by 28, which leaves
    // a rim of 3 on each side.
    Stretch(fill, {0, 0}, {1, 1}, {-6, -6});
    loading->imgFill = fill->AddComponent<engine::Image>();
    loading->imgFill->SetColor(engine::Color(0.95f, 0.62f, 0.18f));
    loading->imgFill->SetType(engine::Image::Type::Filled);
    loading->imgFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    GameObject* label = GameObject::Create("LoadingText", canvas->transform());
    Stretch(label, {0.5f, 0.2f}, {0.5f, 0.2f}, {600, 40}, {0, 50});
    loading->loadingTxt = label->AddComponent<engine::Text>();
    loading->loadingTxt->SetFontSize(28);
    loading->loadingTxt->SetAlignment(engine::TextAnchor::MiddleCenter);
    loading->remoteConfigManager = remoteObject;

    GameObject* overlay = GameObject::Create("NetworkErrorPanel2", canvas->transform());
    Stretch(overlay, {0, 0}, {1, 1});
    overlay->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.7f));
    // The overlay starts hidden. It is the canvas's last child, after the bar and its text.
    overlay->SetActive(false);
    auto* panel = overlay->AddComponent<NetworkErrorPanel2>();
    GameObject* messageObject = GameObject::Create("Message", overlay->transform());
    Stretch(messageObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {700, 60}, {0, 40});
    auto* message = messageObject->AddComponent<engine::Text>();
    message->SetText("No internet connection");
    message->SetFontSize(30);
    message->SetAlignment(engine::TextAnchor::MiddleCenter);
    GameObject* buttonObject = GameObject::Create("Button", overlay->transform());
    Stretch(buttonObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 60}, {0, -50});
    buttonObject->AddComponent<engine::Image>()->SetColor(engine::Color(0.95f, 0.62f, 0.18f));
    auto* button = buttonObject->AddComponent<engine::Button>();
    // The listener holds a Ref and tests it at each tap, so a tap with no panel behind it does
    // nothing.
    engine::Ref<NetworkErrorPanel2> panelRef = panel;
    button->onClick.AddListener([panelRef] {
        if (panelRef) panelRef->OnTap();
    });
    loading->networkErrorPanel2 = panel;
}

}  // namespace content
