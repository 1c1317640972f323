/*
 * Shows that the fixture can create a named object and run a frame.
 */
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class SmokeTest : public EngineTest {};

TEST_F(SmokeTest, CreatesObject) {
    GameObject* g = GameObject::Create("A");
    EXPECT_EQ(g->name(), "A");
    Step();
}
