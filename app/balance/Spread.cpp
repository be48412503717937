/*
 * Sums up values by percentiles: Of sorts its own copy, as Percentile relies on ascending order.
 */
#include "app/balance/Spread.h"

#include <algorithm>
#include <cmath>

namespace app {

double Spread::Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) {
        return 0;
    }
    // For 10, 20, 30, 40 and p = 0.9 the place is 2.7, which gives 30 + 10 * 0.7 = 37.
    const double place = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(place));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - static_cast<double>(below));
}

Spread Spread::Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {Percentile(values, 0.5), Percentile(values, 0.1), Percentile(values, 0.9),
            static_cast<int>(values.size())};
}

}  // namespace app
