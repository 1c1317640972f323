#pragma once
// The level-up panel: shown with the game paused, it offers three stat upgrades. Only its
// showing is used so far.
#include "packages/ui/BaseUI.h"

class LevelUpPanel : public Ostrel::UI::BaseUI {};
