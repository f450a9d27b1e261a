#pragma once

#include "RandomSource.h"
#include <random>

// Deterministic: seeded by the test, and "seeding from the clock" only counts.
class FakeRandomSource : public RandomSource
{
public:
    explicit FakeRandomSource(unsigned seed = 1) : m_engine(seed) {}

    void seedFromClock() override { ++clockSeeds; }
    double next() override
    {
        if (fixed >= 0)
            return fixed;
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
    }

    int clockSeeds = 0;
    double fixed = -1; // a value in [0, 1) to return every time
private:
    std::mt19937 m_engine;
};
