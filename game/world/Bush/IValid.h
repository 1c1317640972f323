#pragma once
// Something that still has room: a bush with a free fruit spot, a free spot.
class IValid {
public:
    virtual ~IValid() = default;
    virtual bool isValid() const = 0;
    virtual void isValid(bool value) = 0;
};
