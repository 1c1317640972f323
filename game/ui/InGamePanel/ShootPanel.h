#pragma once
// Shown while a gun is held; no behaviour of its own.
#include "packages/ui/BaseUI.h"

class ShootPanel : public Ostrel::UI::BaseUI {};
