#pragma once

namespace Vantor::Ads {

// Load state of a full-screen view. No view enters Showing.
enum class AsdStatus { None = 0, Loading = 1, Loaded = 2, Showing = 3 };

}  // namespace Vantor::Ads
