#pragma once
// The missing-children posters: one more shows as each of four days is reached.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MissingBoard : public engine::Component {
public:
    static constexpr std::array<int, 4> kFromDay = {3, 10, 20, 50};
    std::array<engine::Ref<engine::GameObject>, 4> missingKid;

    // Shows the posters of the clock's day and hides the others.
    virtual void ActiveInfor();
};
