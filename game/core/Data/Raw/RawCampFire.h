#pragma once
// One campfire level; the table is read by position, not by `Level`.
struct RawCampFire {
    int Level = 0;                     // not read
    int UnlockMapWall = 0;             // not read
    int FuelRequired = 0;              // running fuel total needed for the next level
    float FuelConsumeInterval = 0.0f;  // seconds per unit of fuel burnt
    float LightArea = 0.0f;            // scale of the light zone
    float LowLightValue = 0.0f;
    float NormalLightValue = 0.0f;
    float HighLightValue = 0.0f;
    float LightRange = 0.0f;
    float LightColor_R = 0.0f;         // not read
    float LightColor_G = 0.0f;         // not read
    float LightColor_B = 0.0f;         // not read
    float FakeLightInner = 0.0f;       // inner spot angle, degrees
    float FakeLightOuter = 0.0f;       // outer spot angle, degrees
    int Cup = 0;                       // cups awarded on reaching the level
};
