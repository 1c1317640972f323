#pragma once

namespace Ostrel::Core {

// Base of every record raised on the event bus. Polymorphic so the bus can dispatch on the
// record's exact runtime class.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

}  // namespace Ostrel::Core
