#pragma once

// Kind of a banner message; picks its text colour.
enum class WarningType {
    NeedBetterAxe = 0,
    NightIsComing = 1,
    FullSlot = 2,
    Die = 3,
    Hurt = 4,
    Rain = 5,
    Levelup = 6,
};
