#pragma once

#include <functional>
#include <string>
#include <vector>

// Wall-clock timing with repetitions: one warm-up run, then `runs` timed
// runs; the median is what the tables report, the minimum beside it.
namespace bench {

struct Measurement {
    std::string name;
    std::vector<double> ms;

    double median() const;
    double min() const;
};

Measurement measure(const std::string& name, int runs, const std::function<void()>& work);

// Two pieces of work timed in turns, so that a busy machine slows both alike.
std::pair<Measurement, Measurement> measureSideBySide(const std::string& nameA,
                                                      const std::function<void()>& workA,
                                                      const std::string& nameB,
                                                      const std::function<void()>& workB, int runs);

// Prints one table: median and minimum per row and the ratio of each median
// to the baseline's (below 1 is faster than the baseline).
void printTable(const std::string& title, const Measurement& baseline,
                const std::vector<Measurement>& rows);

// The N of "--runs N" among the program's arguments, at least 1; `fallback` without it.
int runsArgument(int argc, char** argv, int fallback);

// Stops the compiler from dropping work whose result is not used.
void keep(const void* p);

} // namespace bench
