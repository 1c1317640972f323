#pragma once
// The two ranged kinds, as the bow animation events reach them.
class Enemy;

class IRangeEnemy {
public:
    virtual ~IRangeEnemy() = default;
    // The owner as an Enemy.
    virtual Enemy* GetEnemy() = 0;
    // Fires one shot now.
    virtual void ShootEnemy() = 0;
};
