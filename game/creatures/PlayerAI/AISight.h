#pragma once
// The bot's sight trigger on a child with a body of its own; it hears contacts and does nothing
// with them, and keeps them away from the bot's root.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayerAI;

class AISight : public engine::Component {
public:
    engine::Ref<PlayerAI> AI;
    void OnTriggerEnter(engine::Collider*) override {}
    void OnTriggerExit(engine::Collider*) override {}
};
