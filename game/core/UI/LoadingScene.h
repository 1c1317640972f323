#pragma once
// The loading screen's start-up sequence: the remote configuration and the app-open advertisement
// within one 15-second limit counted from the scene's first frame, the progress bar, the
// in-game advertisements, then the game scene. Loading texts cycle every half second meanwhile.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UI/NetworkErrorPanel2.h"

class LoadingScene : public engine::Component {
public:
    static constexpr float kWaitLimit = 15.0f;
    static constexpr int kGameScene = 1;

    engine::Ref<engine::Image> imgFill;
    float timeProgress = 2.0f;
    float time_count = 0;
    engine::Tween _tweener;
    std::vector<std::string> loadings;
    engine::Ref<engine::Text> loadingTxt;
    int c = 0;
    float timer = 0;
    engine::Ref<engine::GameObject> remoteConfigManager;
    engine::Ref<NetworkErrorPanel2> networkErrorPanel2;

    void Start() override;
    void Update() override;

private:
    engine::Routine Sequence();
    void ShowText(int index);
};
