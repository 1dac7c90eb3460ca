// Timing helpers of the benchmark programs: repeated runs, median and fastest.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Runs fnWork iRuns times; the times in milliseconds, sorted.
inline std::vector<double> benchTime(int iRuns, const std::function<void()>& fnWork) {
    std::vector<double> dTimes;
    for (int i = 0; i < iRuns; i++) {
        const auto tStart = std::chrono::steady_clock::now();
        fnWork();
        const std::chrono::duration<double, std::milli> dTaken =
            std::chrono::steady_clock::now() - tStart;
        dTimes.push_back(dTaken.count());
    }
    std::sort(dTimes.begin(), dTimes.end());
    return dTimes;
}

// Prints the median and the fastest run, and the goal for the median when there is one.
inline void benchReport(const char* tWhat, const std::vector<double>& dTimes, double dGoal = 0) {
    const size_t n = dTimes.size();
    const double dMedian = n % 2 ? dTimes[n / 2] : (dTimes[n / 2 - 1] + dTimes[n / 2]) / 2;
    std::printf("%-48s median %7.3f ms  min %7.3f ms  (%zu runs)", tWhat, dMedian, dTimes.front(), n);
    if (dGoal > 0) std::printf("  goal: at most %.2f ms", dGoal);
    std::printf("\n");
}
