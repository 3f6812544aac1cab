#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration, so that a
// benchmark program can print its figures as ratios against a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orv {

// Keeps each benchmark's CPU time per iteration (the median when repeated) for the ratios; CPU
// time, because the machine may be shared while the benchmark runs.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        Medians[name] = r.GetAdjustedCPUTime();
      else if (r.run_type == Run::RT_Iteration)
        Times[name] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    if (auto it = Medians.find(name); it != Medians.end()) return it->second;
    if (auto it = Times.find(name); it != Times.end()) return it->second;
    return 0.0;
  }
  std::map<std::string, double> Times;
  std::map<std::string, double> Medians;
};

}  // namespace orv
