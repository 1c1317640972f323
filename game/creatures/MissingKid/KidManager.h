#pragma once
// Lost children. Start-up part only: loading the rescued ones.
#include "engine/core/Component.h"

class KidManager : public engine::Component {
public:
    virtual void SetInfor() { ++SetInforCalls; }
    int SetInforCalls = 0;
};

