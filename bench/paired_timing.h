#pragma once
// Two tasks timed in turn within one benchmark entry, so that a busy moment of the machine slows
// both alike: the entry shows the first task's time, and the ratio of the two medians goes on it
// as a counter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace zolta::bench {

class PairedTiming {
public:
    // Runs the task and returns its wall time in seconds.
    template <typename Task>
    static double timed(Task&& task) {
        const auto start = std::chrono::steady_clock::now();
        task();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // One turn: the measured task's time becomes the iteration's time.
    void add(benchmark::State& state, double measured, double reference) {
        state.SetIterationTime(measured);
        m_measured.push_back(measured);
        m_reference.push_back(reference);
    }

    // `ratioName`: median measured / median reference; `referenceName`: the reference's median
    // in milliseconds.
    void report(benchmark::State& state, const std::string& ratioName,
                const std::string& referenceName) {
        if (m_measured.empty())
            return;
        const double reference = median(m_reference);
        state.counters[ratioName] = median(m_measured) / reference;
        state.counters[referenceName] = reference * 1e3;
    }

    double measuredMedian() const { return median(m_measured); }

    static double median(std::vector<double> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

private:
    std::vector<double> m_measured;
    std::vector<double> m_reference;
};

}  // namespace zolta::bench
