#pragma once

// What the benchmarks that time each case apart share: the thread's own processor time and
// the percentiles of the times.

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

namespace tilvora::bench {

// The processor time of this thread, in milliseconds: a case's time without what other jobs of
// the host took.
inline double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The value below which `fraction` of `values` lie, the nearest rank.
inline double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double last = static_cast<double>(values.size() - 1);
    return values[static_cast<std::size_t>(fraction * last + 0.5)];
}

}  // namespace tilvora::bench
