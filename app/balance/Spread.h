#pragma once

#include <vector>

namespace app {

// How a figure spread over the runs that have it: median, 10th and 90th percentile (interpolated
// between the nearest ranks), and how many runs had it.
struct Spread {
    double median = 0;
    double p10 = 0;
    double p90 = 0;
    int count = 0;

    static Spread Of(std::vector<double> values);
    // The value at fraction `p` (0 to 1) of the sorted values; 0 for none.
    static double Percentile(const std::vector<double>& sorted, double p);
};

}  // namespace app
