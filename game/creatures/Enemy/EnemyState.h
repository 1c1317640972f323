#pragma once
// The coarse state a creature's current state reports (read by the night-boss controller).
enum class EnemyState : int { Patrol = 0, Chase = 1, Attack = 2, Die = 3, Escape = 4 };
