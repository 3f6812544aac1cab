// What the map's labels in another language cost when the language is set, with the real library
// data/orvanto.kv8 and the German names of iso-codes: reading the ground (the shapes and the
// English letters) from the "nations" and "names" sheets, laying out the 39 names, and drawing
// the label sheet. The baseline, measured in the same run, is the largest part of what entering
// the map room costs anyway: loading and decoding the 560 x 674 picture "map" from the library.
// After the run the ratios of the CPU times are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "maproom/CountryLabels.h"
#include "maproom/LabelSheet.h"
#include "maproom/MapTables.h"
#include "surface/KV8ImageData.h"
#include "tests/maproom/IsoCountryNames.h"

namespace {

using namespace orv;

struct TLabelBench {
  TLabelBench() {
    Library.Open(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8");
    THotImage::SetDefaultLibrary(&Library);
    Nations = std::make_unique<THotImage>(NationsImageName);
    Names = std::make_unique<THotImage>(NamesImageName);
    Ground = LabelGroundFrom(*Nations->GetSurface(), *Names->GetSurface(), MapPictureWidth, MapPictureHeight);
    Plan = PlanCountryLabels(German(), Ground);
  }
  static const std::vector<std::string>& German() { return test::IsoCountryNames().front().Names; }

  TKV8Library Library;
  std::unique_ptr<THotImage> Nations;
  std::unique_ptr<THotImage> Names;
  TLabelGround Ground;
  TLabelPlan Plan;
};

TLabelBench& Bench() {
  static TLabelBench bench;
  return bench;
}

void BM_LoadMapPicture(benchmark::State& state) {
  TLabelBench& b = Bench();
  for (auto _ : state) {
    // Held nowhere else, the picture is read and decoded again each time.
    THotImage map(MapImageName, &b.Library);
    benchmark::DoNotOptimize(map.GetSurface());
  }
}
BENCHMARK(BM_LoadMapPicture);

void BM_ReadLabelGround(benchmark::State& state) {
  TLabelBench& b = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(LabelGroundFrom(*b.Nations->GetSurface(), *b.Names->GetSurface(), MapPictureWidth, MapPictureHeight));
}
BENCHMARK(BM_ReadLabelGround);

void BM_PlanGermanLabels(benchmark::State& state) {
  TLabelBench& b = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(PlanCountryLabels(TLabelBench::German(), b.Ground));
}
BENCHMARK(BM_PlanGermanLabels);

void BM_MakeGermanLabelSheet(benchmark::State& state) {
  TLabelBench& b = Bench();
  for (auto _ : state) benchmark::DoNotOptimize(MakeLabelSheet(*b.Names->GetSurface(), b.Plan));
}
BENCHMARK(BM_MakeGermanLabelSheet);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Bench();
  orv::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double load = reporter.Time("BM_LoadMapPicture");
  const double ground = reporter.Time("BM_ReadLabelGround");
  const double plan = reporter.Time("BM_PlanGermanLabels");
  const double sheet = reporter.Time("BM_MakeGermanLabelSheet");
  if (load > 0) {
    std::printf("\nCPU time against loading the map picture:\n");
    std::printf("  reading the label ground = %.2f\n", ground / load);
    std::printf("  laying out the German labels = %.2f\n", plan / load);
    std::printf("  drawing the German label sheet = %.2f\n", sheet / load);
    std::printf("  setting German labels in all = %.2f\n", (ground + plan + sheet) / load);
  }
  return 0;
}
