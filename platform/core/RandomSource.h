/*
 * Interface to a source of random fractions, seeded from the clock.
 */
#pragma once

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // A fraction in [0, 1).
    virtual double next() = 0;
};
