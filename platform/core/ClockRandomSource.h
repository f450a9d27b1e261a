/*
 * Uses one Mersenne Twister engine, seeded from the clock, as a RandomSource.
 */
#pragma once

#include "RandomSource.h"
#include <random>

class ClockRandomSource : public RandomSource
{
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937 m_engine;
};
