#pragma once
struct RawLevel {
    int Level = 0;       // player level
    int RequireExp = 0;
};
