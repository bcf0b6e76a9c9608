/*
 * Measures elapsed time, and picks percentiles by partly sorting its own copy of the samples.
 */
#include "tools/playtest/timing.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace playtest {

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Rounds down: for 0.95 of 10 samples, 8.55 becomes index 8, the second largest.
    const auto nth = samples.begin() + engine::FloorToInt(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

}  // namespace playtest
