#pragma once
// The quick bar of the head-up display: seven slots in a row at the bottom and the capacity text.
class UIMainManager;

namespace content {

// Needs the UI root's head-up display.
void BuildQuickBar(UIMainManager* ui);

}  // namespace content
