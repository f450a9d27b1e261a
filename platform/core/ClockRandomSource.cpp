/*
 * Seeds a Mersenne Twister from the steady clock's tick count and draws doubles spread evenly over
 * [0, 1).
 */
#include "ClockRandomSource.h"

#include <chrono>

void ClockRandomSource::seedFromClock()
{
    m_engine.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
}

double ClockRandomSource::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}
