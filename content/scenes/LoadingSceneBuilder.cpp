#include "content/scenes/LoadingSceneBuilder.h"

#include <string>

#include "content/scenes/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
        if (auto* app = engine::Application::Current()) app->Quit();
        return;
    }

    GameObject::Create("TrackingManager")->AddComponent<Ostrel::Tracking::TrackingManager>();
    GameObject::Create("UpdateManager")->AddComponent<Ostrel::Core::TickManager>();

    GameObject* remoteObject = GameObject::Create("RemoteConfigManager");
    remoteObject->SetActive(false);
    auto* remote = remoteObject->AddComponent<Ostrel::RemoteConfig::RemoteConfigManager>();
    remote->remoteConfigData = Ostrel::RemoteConfig::RemoteConfigData::Load();

    auto* gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
    gm->data = std::move(data);
    AuthorObjectPool(gm->objectPool);

    auto* ads = GameObject::Create("AdManger")->AddComponent<Vantor::Ads::AdManager>();
    if (auto asset = Vantor::Ads::AdManagerAsset::Load()) asset->ApplyTo(*ads);

    GameObject::Create("AppReviewManager")->AddComponent<AppReviewManager>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* loadingObject = GameObject::Create("LoadingScene", canvas->transform());
    auto* loading = loadingObject->AddComponent<LoadingScene>();
    loading->timeProgress = 2.0f;
    loading->loadings = {"Loading.", "Loading..", "Loading..."};
    loading->imgFill = GameObject::Create("ProgressFill", canvas->transform())->AddComponent<engine::Image>();
    loading->imgFill->SetType(engine::Image::Type::Filled);
    loading->loadingTxt = GameObject::Create("LoadingText", canvas->transform())->AddComponent<engine::Text>();
    loading->remoteConfigManager = remoteObject;

    GameObject* overlay = GameObject::Create("NetworkErrorPanel2", canvas->transform());
    overlay->SetActive(false);
    auto* panel = overlay->AddComponent<NetworkErrorPanel2>();
    auto* message = GameObject::Create("Message", overlay->transform())->AddComponent<engine::Text>();
    message->SetText("No internet connection");
    auto* button = GameObject::Create("Button", overlay->transform())->AddComponent<engine::Button>();
    engine::Ref<NetworkErrorPanel2> panelRef = panel;
    button->onClick.AddListener([panelRef] {
        if (panelRef) panelRef->OnTap();
    });
    loading->networkErrorPanel2 = panel;
}

}  // namespace content
