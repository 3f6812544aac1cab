#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration, so that a
// benchmark program can print its figures as ratios against a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orv {

// Keeps each benchmark's CPU time per iteration and its counters (the medians when repeated) for
// the ratios; CPU time, because the machine may be shared while the benchmark runs.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // The function's name, with its arguments when it has any ("BM_Move/3").
      const std::string name =
          r.run_name.function_name + (r.run_name.args.empty() ? std::string() : "/" + r.run_name.args);
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        Medians[name] = r.GetAdjustedCPUTime();
        for (const auto& [counter, value] : r.counters) MedianCounters[name][counter] = value.value;
      } else if (r.run_type == Run::RT_Iteration) {
        Times[name] = r.GetAdjustedCPUTime();
        for (const auto& [counter, value] : r.counters) Counters[name][counter] = value.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    if (auto it = Medians.find(name); it != Medians.end()) return it->second;
    if (auto it = Times.find(name); it != Times.end()) return it->second;
    return 0.0;
  }
  // A counter of a benchmark (the median when repeated), or -1 when it was not reported.
  double Counter(const std::string& name, const std::string& counter) const {
    for (const auto* table : {&MedianCounters, &Counters})
      if (auto it = table->find(name); it != table->end())
        if (auto c = it->second.find(counter); c != it->second.end()) return c->second;
    return -1.0;
  }
  std::map<std::string, double> Times;
  std::map<std::string, double> Medians;
  std::map<std::string, std::map<std::string, double>> Counters;
  std::map<std::string, std::map<std::string, double>> MedianCounters;
};

}  // namespace orv
