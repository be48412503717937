#pragma once

#include <string>

namespace app {

class BalanceReport;

// The report's pictures as PNG files, drawn with cairo: the gold each run earned over time with the
// moments it bought its purchase areas and the median bold, and the idle share of every worker.
class BalancePlots {
public:
    static constexpr int WIDTH = 1000;
    static constexpr int HEIGHT = 600;

    static std::string GoldPng(const BalanceReport& report);
    static std::string IdlePng(const BalanceReport& report);
};

}  // namespace app
