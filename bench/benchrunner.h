#pragma once

#include <QMap>
#include <QStringList>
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

// `setup`, when given, runs untimed before each run of `work` (putting the
// picture back, say), so that only the work itself is measured.
Measurement measure(const std::string& name, int runs, const std::function<void()>& work,
                    const std::function<void()>& setup = {});

// Two pieces of work timed in turns, so that a busy machine slows both alike;
// each setup runs untimed before its work.
std::pair<Measurement, Measurement> measureSideBySide(const std::string& nameA,
                                                      const std::function<void()>& workA,
                                                      const std::string& nameB,
                                                      const std::function<void()>& workB, int runs,
                                                      const std::function<void()>& setupA = {},
                                                      const std::function<void()>& setupB = {});

// Prints one table: median and minimum per row and the ratio of each median
// to the baseline's (below 1 is faster than the baseline), the times with
// `decimals` decimals.
void printTable(const std::string& title, const Measurement& baseline,
                const std::vector<Measurement>& rows, int decimals = 1);

// A bench program's command line: "--runs N" (at least 1, 7 without it),
// the options named in `valued` each with the value after it, and the rest
// in order.
struct Arguments {
    Arguments(const QStringList& args, const QStringList& valued = {});

    int runs = 7;
    QStringList positional;

    QString option(const QString& name, const QString& fallback = {}) const;
    int number(const QString& name, int fallback) const;
    bool has(const QString& name) const { return options_.contains(name); }

private:
    QMap<QString, QString> options_;
};

// libjpeg-turbo's djpeg decoding `photo` to nothing; stops the program when it fails.
void runDjpeg(const QString& djpeg, const QString& photo);

// Stops the compiler from dropping work whose result is not used.
void keep(const void* p);

} // namespace bench
