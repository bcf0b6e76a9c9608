#pragma once

#include <chrono>
#include <vector>

namespace playtest {

using Stopwatch = std::chrono::steady_clock;

/// On the wall clock.
double MillisecondsSince(Stopwatch::time_point start);
/// `share` from 0 to 1, so 0.5 gives the median. Zero when there are none.
double Percentile(std::vector<double> samples, double share);

}  // namespace playtest
