#pragma once
// Clock settings; only the first row is read.
struct RawTime {
    float RealLifeTime_InSeconds = 0.0f;  // real, scaled seconds per clock step
    float InGameTime_InSeconds = 0.0f;    // in-game seconds added per step
    float StartingTime_InSeconds = 0.0f;  // in-game seconds added at start
    int StartingDay = 0;                  // not read
};
