#include "game/core/Configs/VibrationData.h"

bool VibrationData::ChangeVibra() {
    isActive = !isActive;
    return isActive;
}
