#pragma once
// The panels of a run's progress: level-up and death, the leaderboard, the ad break, outfits and
// the start-skin choice with its story, the rating popup, and the two panels nothing opens; their
// keys and their panel-registry entries. Also the rating gift on the map.
class UIMainManager;
class RatingManager;

namespace engine {
class GameObject;
}

namespace content {
struct MapData;

// After the run panels (the registry and the top bar exist).
void BuildProgressPanels(UIMainManager& root, engine::GameObject* canvas);
// The day-3 gift with the rating rules on its always-active parent.
RatingManager* BuildRatingGift(const MapData& map);
}  // namespace content
