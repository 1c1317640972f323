#pragma once
// What a lost child is doing, as reported by its states.
enum class KidState { Idle = 0, Patrol = 1, Run = 2, Scare = 3 };
