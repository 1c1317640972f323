#pragma once
// What a bot chooses on the map (a tree, a bush): chosen by a bot, and no longer worth choosing.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual bool IsSelected() const = 0;
    virtual void IsSelected(bool value) = 0;
    virtual bool UnValiable() const = 0;
    virtual void UnValiable(bool value) = 0;
};
