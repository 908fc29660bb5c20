#include "benchrunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

double timeOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void printRow(const Measurement& m, double baseline) {
    std::printf("  %-44s %10.1f %10.1f %9.2f\n", m.name.c_str(), m.median(), m.min(),
                m.median() / baseline);
}

} // namespace

double Measurement::median() const {
    if (ms.empty())
        return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

double Measurement::min() const {
    return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end());
}

Measurement measure(const std::string& name, int runs, const std::function<void()>& work) {
    Measurement m{name, {}};
    work();
    for (int i = 0; i < runs; ++i)
        m.ms.push_back(timeOnce(work));
    return m;
}

std::pair<Measurement, Measurement>
measureSideBySide(const std::string& nameA, const std::function<void()>& workA,
                  const std::string& nameB, const std::function<void()>& workB, int runs) {
    Measurement a{nameA, {}};
    Measurement b{nameB, {}};
    workA();
    workB();
    for (int i = 0; i < runs; ++i) {
        a.ms.push_back(timeOnce(workA));
        b.ms.push_back(timeOnce(workB));
    }
    return {a, b};
}

void printTable(const std::string& title, const Measurement& baseline,
                const std::vector<Measurement>& rows) {
    std::printf("\n%s\n", title.c_str());
    std::printf("  %-44s %10s %10s %9s\n", "", "median ms", "min ms", "ratio");
    printRow(baseline, baseline.median());
    for (const Measurement& m : rows)
        printRow(m, baseline.median());
    std::fflush(stdout);
}

// Outside any function, so the compiler must assume someone reads it.
const void* volatile keptPointer = nullptr;

int runsArgument(int argc, char** argv, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs")
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

void keep(const void* p) {
    keptPointer = p;
}

} // namespace bench
