#pragma once
// The layer collision matrix as the content sets it up.
#include <initializer_list>

namespace content {

// The guard zones' sensors watch only the survivor, so they meet only the survivor's layer: a
// creature in a zone makes no pair with its sensor.
constexpr int kZoneSensorLayer = 12;
// The trap's, torch's, pad's and crate's own triggers act only on the survivor and on creatures:
// their layer meets those two alone, not the fire's zones, the bolts or the items lying in them.
constexpr int kConstructionEffectLayer = 13;

// `layer` meets the listed layers and no other (itself only when listed). Only rows that change
// are set: each change puts the colliders of both layers back into the world.
void MeetOnly(int layer, std::initializer_list<int> others);
// Names the layers above and sets their rows; called before the game scene makes any collider.
void SetUpSensorLayers();

}  // namespace content
