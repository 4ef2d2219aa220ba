#ifndef VANDELOR_BENCH_TIMESREPORTER_H
#define VANDELOR_BENCH_TIMESREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the usual table and keeps each benchmark's time by its full name,
// so a program can print its own ratios after the run.
class TimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

protected:
    std::map<std::string, double> m_times;
};

#endif
