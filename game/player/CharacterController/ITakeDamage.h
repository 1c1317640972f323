#pragma once
// Something an animation's hit frame can report to.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    virtual void OnHit() = 0;
};
