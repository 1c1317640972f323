/*
 * Compares the clock's day with each poster's threshold: day 10 shows the first two. Without a
 * clock the day is 0 and all are hidden.
 */
#include "game/creatures/MissingKid/MissingBoard.h"

#include "game/core/Controllers/GameController.h"

void MissingBoard::ActiveInfor() {
    auto* hub = Tarnwick::GameController::Instance();
    const int day = hub && hub->_timeController ? hub->_timeController->GetDay() : 0;
    for (std::size_t i = 0; i < missingKid.size(); ++i)
        if (engine::GameObject* poster = missingKid[i].get()) poster->SetActive(day >= kFromDay[i]);
}
