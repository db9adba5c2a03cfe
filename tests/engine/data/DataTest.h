// The fixture of the data tests: an engine per test over the fixture asset folder.
#pragma once

#include "TestComponents.h"
#include "engine/data/Assets.h"
#include "support/EngineFixture.h"

namespace lntest {

// An engine per test over the fixture asset folder tests/data/levels (prefabs, maps, a tileset).
class DataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
        ln::Assets::SetRoot(LN_TEST_DATA "/levels");
        Hooks() = {};
    }
    void TearDown() override {
        EngineTest::TearDown();
        ln::Assets::SetRoot(LN_SOURCE_ASSETS);
    }
};

}  // namespace lntest
