// A fresh engine per test, driven headless by a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace lntest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Seeding comes after the engine is built, so random draws made during its construction cannot
    // shift the sequence a test sees.
    void SetUp() override {
        engine_ = std::make_unique<ln::Engine>();
        ln::Random::InitState(12345);
    }
    void TearDown() override { engine_.reset(); }

    // Valid only between SetUp and TearDown; a derived fixture overriding SetUp must call this one
    // first.
    ln::Engine& engine() { return *engine_; }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    void Seconds(double s, double fps = 60.0) { engine_->Advance(s, fps); }

private:
    std::unique_ptr<ln::Engine> engine_;
};

}  // namespace lntest
