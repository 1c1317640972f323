#pragma once
// What the three producing constructions share: the day they last produced, set when they are
// enabled and at the run's start, and the row's interval between two productions.
#include "game/core/Event/UpdateDay.h"
#include "game/world/Constructions/CraftItemBase.h"

class Producer : public CraftItemBase {
public:
    int lastSpawnedDay = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    virtual void Produce() = 0;
    virtual void RemoveProduced() = 0;

protected:
    // The row's interval, or 0 without a row.
    int RefreshInterval() const { return contructionData ? contructionData->RefreshIntervalInDay : 0; }
    virtual void StartUp(int day);
    virtual void OnDay(UpdateDay& e);

private:
    void OnSelfUpdate(CraftItemSelfUpdate& e) { StartUp(e.day); }
    void OnDayEvent(UpdateDay& e) { OnDay(e); }
    void StartUpToday();
};
