#pragma once
// One material row of the selected recipe: its icon, "owned/needed" coloured by whether the
// inventory holds enough, and a tooltip with the material's description.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawRequiredMaterial.h"

class RequireMatSlot : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> qty;
    int currentQty = 0;
    engine::Color notEnoughColor = engine::Color(1, 0, 0, 1);
    engine::Color enoughColor = engine::Color(1, 1, 1, 1);
    engine::Ref<engine::GameObject> Tooltip;
    engine::Ref<engine::Text> toolTip_Text;
    engine::Ref<engine::Button> showToolTipsBtn;
    int Index = 0;

    void Start() override;
    void OnClick();
    void SetInfor(const RawRequiredMaterial& row);
    void ShowToolTips();
    void HideToolTip();

private:
    bool bound_ = false;
};
