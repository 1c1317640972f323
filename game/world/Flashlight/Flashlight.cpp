/*
 * Passes on and off to the light zone, and does nothing when none is set.
 */
#include "game/world/Flashlight/Flashlight.h"

#include "game/world/Flashlight/Flashlight_Lightzone.h"

void Flashlight::TurnOn() {
    if (Flashlight_Lightzone* zone = lightzone.get()) zone->ChangeLightZoneState(true);
}

void Flashlight::TurnOff() {
    if (Flashlight_Lightzone* zone = lightzone.get()) zone->ChangeLightZoneState(false);
}
