/*
 * Times callables in milliseconds on a steady clock, throws away the first run of each series as a
 * warm-up, and gathers the remaining times into a Measurement whose median and minimum the tables
 * print. measure times one piece of work and measureSideBySide alternates two, each running its
 * untimed setup first. printTable sets every row's median against the baseline's. The rest is
 * shared by the bench programs: a small command-line parser, a djpeg child process that aborts the
 * program on failure, and keep, which stores a pointer in a volatile global.
 */
#include "benchrunner.h"

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

// steady_clock cannot jump when the wall clock is adjusted, so a run's elapsed time is never
// negative.
double timeOnce(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The ratio divides by the baseline median, so a baseline with no recorded runs (median 0) prints
// an infinite or not-a-number ratio.
void printRow(const Measurement& m, double baseline, int decimals) {
    std::printf("  %-44s %10.*f %10.*f %9.2f\n", m.name.c_str(), decimals, m.median(), decimals,
                m.min(), m.median() / baseline);
}

} // namespace

// Sorts a copy so the recorded order stays intact; for an even count it averages the two middle
// values, e.g. {5, 1, 3, 2} sorts to {1, 2, 3, 5}, mid = 2, median (2 + 3) / 2 = 2.5.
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

Measurement measure(const std::string& name, int runs, const std::function<void()>& work,
                    const std::function<void()>& setup) {
    Measurement m{name, {}};
    // Runs runs + 1 times and drops i == 0, so with runs = 7 the work is called 8 times and 7
    // times are kept.
    for (int i = 0; i <= runs; ++i) {
        if (setup)
            setup();
        const double ms = timeOnce(work);
        if (i > 0) // the first run warms up
            m.ms.push_back(ms);
    }
    return m;
}

std::pair<Measurement, Measurement>
measureSideBySide(const std::string& nameA, const std::function<void()>& workA,
                  const std::string& nameB, const std::function<void()>& workB, int runs,
                  const std::function<void()>& setupA, const std::function<void()>& setupB) {
    Measurement a{nameA, {}};
    Measurement b{nameB, {}};
    // Each round times A and then B, so a slowdown of the machine during a round falls on both.
    for (int i = 0; i <= runs; ++i) {
        if (setupA)
            setupA();
        const double msA = timeOnce(workA);
        if (setupB)
            setupB();
        const double msB = timeOnce(workB);
        if (i > 0) { // the first round warms up
            a.ms.push_back(msA);
            b.ms.push_back(msB);
        }
    }
    return {a, b};
}

void printTable(const std::string& title, const Measurement& baseline,
                const std::vector<Measurement>& rows, int decimals) {
    std::printf("\n%s\n", title.c_str());
    std::printf("  %-44s %10s %10s %9s\n", "", "median ms", "min ms", "ratio");
    // The baseline is its own first row, always with ratio 1.00.
    printRow(baseline, baseline.median(), decimals);
    for (const Measurement& m : rows)
        printRow(m, baseline.median(), decimals);
    // Flushed so the table appears before the next measurement starts, even when stdout is a pipe.
    std::fflush(stdout);
}

// Outside any function, so the compiler must assume someone reads it.
const void* volatile keptPointer = nullptr;

Arguments::Arguments(const QStringList& args, const QStringList& valued) {
    // Index 0 is the program name; an option given twice keeps its last value, and a valued option
    // in last place has no value after it and lands in positional.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == QLatin1String("--runs") || valued.contains(a)) && i + 1 < args.size())
            options_.insert(a, args[++i]);
        else
            positional << a;
    }
    // A missing or non-numeric --runs gives 7; 0 or a negative value becomes 1.
    runs = std::max(1, number(QStringLiteral("--runs"), 7));
}

QString Arguments::option(const QString& name, const QString& fallback) const {
    return options_.value(name, fallback);
}

int Arguments::number(const QString& name, int fallback) const {
    bool ok = false;
    // An absent name yields an empty string, whose toInt fails, so the fallback is returned.
    const int n = options_.value(name).toInt(&ok);
    return ok ? n : fallback;
}

void runDjpeg(const QString& djpeg, const QString& photo) {
    QProcess process;
    process.start(djpeg, {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), photo});
    // Waits at most 120 s; a timeout or a non-zero exit code ends the program through qFatal.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qFatal("djpeg failed on %s", qPrintable(photo));
}

void keep(const void* p) {
    // A store to a volatile object cannot be removed, so the work producing p is kept.
    keptPointer = p;
}

} // namespace bench
