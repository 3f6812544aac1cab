// Decoding a map-sized KV8 picture (560 x 674), beside two baselines measured in the same run:
// memcpy of the same decoded bytes and zlib's uncompress of the same pixels deflated at level 9.
// The same picture coded runs only is decoded beside the line-coded one, and the compressor's
// shortest coding is timed and sized beside the earlier greedy coding.
// The picture is the "map" of data/orvanto.kv8 when that library exists, else a synthetic
// map-like picture (countries as regions of flat colour with borders, sea, coast).
// ORVANTO_BENCH_SYNTHETIC=1 in the environment takes the synthetic picture in any case.
// After the run the ratios of the times and the compressed sizes are printed.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "foundation/Stream.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"

namespace {

// The library's "map" is used only when its header has exactly this width and height; any other
// size falls back to the synthetic picture.
constexpr uint16_t kWidth = 560;
constexpr uint16_t kHeight = 674;

// Gives each pixel to the nearest of 45 seeds by squared distance, which makes flat regions. It
// marks sea where a sum of sines is -0.2 or below, then draws borders. The fixed seed 42 gives the
// same picture every run. Seed colours 20 + i*5 run from 20 to 240, so they stay clear of sea 10,
// border 1 and coast 2.
std::vector<uint8_t> SyntheticMap() {
  std::mt19937 rng(42);
  struct TSeed { int X, Y; uint8_t Colour; };
  std::vector<TSeed> seeds;
  for (int i = 0; i < 45; ++i)
    seeds.push_back({static_cast<int>(rng() % kWidth), static_cast<int>(rng() % kHeight), static_cast<uint8_t>(20 + i * 5)});
  std::vector<int> owner(static_cast<size_t>(kWidth) * kHeight);
  std::vector<uint8_t> px(owner.size());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int best = 0;
      // -1 means no seed yet, so the first seed is always taken. The strict < keeps the earlier
      // seed on a tie.
      long bestD = -1;
      for (size_t i = 0; i < seeds.size(); ++i) {
        const long dx = x - seeds[i].X, dy = y - seeds[i].Y;
        const long d = dx * dx + dy * dy;
        if (bestD < 0 || d < bestD) bestD = d, best = static_cast<int>(i);
      }
      const double land = std::sin(x * 0.013) * std::cos(y * 0.011) + std::sin((x + y) * 0.007) * 0.8 +
                          std::sin(x * 0.05 + y * 0.031) * 0.15;
      const size_t at = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
      // Sea gets owner -1, so land next to sea differs in owner and is drawn as coast by the
      // second pass.
      owner[at] = land > -0.2 ? best : -1;
      px[at] = owner[at] < 0 ? 10 : seeds[static_cast<size_t>(best)].Colour;
    }
  // Borders and coast: a pixel whose left or upper neighbour belongs elsewhere.
  for (int y = 1; y < kHeight; ++y)
    for (int x = 1; x < kWidth; ++x) {
      const size_t at = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
      // Row 0 and column 0 are skipped because they lack an upper or left neighbour. Only owner is
      // read, never px, so earlier writes cannot spread. Colour 2 is chosen when this pixel or its
      // left neighbour is sea, otherwise 1.
      if (owner[at] != owner[at - 1] || owner[at] != owner[at - kWidth]) px[at] = owner[at] < 0 || owner[at - 1] < 0 ? 2 : 1;
    }
  return px;
}

// The entry of a picture coded as asked.
std::vector<uint8_t> EntryOf(const std::vector<uint8_t>& pixels, orv::TKV8Coding coding) {
  // Used both to build the fixture and inside the timed loop of Compress, so compress timings
  // include building this entry struct.
  orv::TKV8LibraryEntry e;
  e.Name = "map";
  e.Width = kWidth;
  e.Height = kHeight;
  e.Pixels = pixels;
  e.Coding = coding;
  return orv::MakeKV8Entry(e);
}

struct TFixture {
  std::string Source;
  std::vector<uint8_t> Pixels;        // top-down
  // The three entries code the same pixels, so their sizes can be compared directly.
  std::vector<uint8_t> Entry;         // KV8 entry bytes, the shortest coding (line codes)
  std::vector<uint8_t> RunsOnlyEntry; // every segment coded runs only
  std::vector<uint8_t> GreedyEntry;   // the earlier greedy coding
  std::vector<uint8_t> Decoded;       // decoded layout, for the memcpy baseline
  std::vector<uint8_t> Deflated;
  // The bytes per iteration that the decode and memcpy benchmarks report, so their throughputs are
  // comparable.
  size_t DecodedSize = 0;
};

const TFixture& Fixture() {
  // Built once on first call, thread-safe as a function-local static, and shared by every
  // benchmark and by main. The library's own node and image are used only inside this lambda.
  static const TFixture f = [] {
    TFixture x;
    const std::string library = std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8";
    // Any value of the variable, even "0", selects the synthetic picture, since only its presence
    // is tested.
    if (orv::FileExists(library) && !std::getenv("ORVANTO_BENCH_SYNTHETIC")) {
      // An exception from opening or loading leaves Pixels empty, which selects the synthetic
      // picture below.
      try {
        orv::TKV8Library lib;
        lib.Open(library);
        orv::TImageNode* node = lib.LoadImage("map");
        if (node->Image->Header.Width == kWidth && node->Image->Header.Height == kHeight) {
          x.Pixels = orv::ImagePixelsTopDown(*node->Image);
          x.Source = "map of data/orvanto.kv8";
        }
        lib.ReleaseImage(node);
      } catch (const std::exception&) {
      }
    }
    if (x.Pixels.empty()) {
      x.Pixels = SyntheticMap();
      x.Source = "synthetic map-like picture";
    }
    x.Entry = EntryOf(x.Pixels, orv::TKV8Coding::Shortest);
    x.RunsOnlyEntry = EntryOf(x.Pixels, orv::TKV8Coding::RunsOnly);
    x.GreedyEntry = EntryOf(x.Pixels, orv::TKV8Coding::Greedy);
    // Decodes the shortest entry once and joins each segment's bytes between Lock and Unlock, so
    // the memcpy baseline copies exactly what a decode produces.
    orv::TMemoryStream s(x.Entry);
    orv::TKV8Image image;
    image.LoadFromStream(s);
    image.DecodeAll();
    for (auto& seg : image.Segments) {
      const uint8_t* d = seg->Lock();
      x.Decoded.insert(x.Decoded.end(), d, d + seg->Size);
      seg->Unlock();
    }
    x.DecodedSize = x.Decoded.size();
    // compressBound is zlib's worst case for this input. compress2 writes the real length back
    // into bound, and the resize trims to it.
    uLongf bound = compressBound(static_cast<uLong>(x.Pixels.size()));
    x.Deflated.resize(bound);
    compress2(x.Deflated.data(), &bound, x.Pixels.data(), static_cast<uLong>(x.Pixels.size()), 9);
    x.Deflated.resize(bound);
    return x;
  }();
  return f;
}

// Each iteration parses the entry from a fresh stream before decoding, so header parsing is part
// of the time. DoNotOptimize on the first segment's bytes keeps the decode from being dropped.
void Decode(benchmark::State& state, const std::vector<uint8_t>& entry) {
  for (auto _ : state) {
    orv::TMemoryStream s(entry);
    orv::TKV8Image image;
    image.LoadFromStream(s);
    image.DecodeAll();
    benchmark::DoNotOptimize(image.Segments[0]->Handle->Bytes.data());
  }
  // Throughput is counted in decoded bytes, not entry bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Fixture().DecodedSize));
}

void BM_KV8Decode(benchmark::State& state) { Decode(state, Fixture().Entry); }
BENCHMARK(BM_KV8Decode);

void BM_KV8DecodeRunsOnly(benchmark::State& state) { Decode(state, Fixture().RunsOnlyEntry); }
BENCHMARK(BM_KV8DecodeRunsOnly);

void BM_Memcpy(benchmark::State& state) {
  const TFixture& f = Fixture();
  std::vector<uint8_t> out(f.Decoded.size());
  for (auto _ : state) {
    std::memcpy(out.data(), f.Decoded.data(), f.Decoded.size());
    benchmark::DoNotOptimize(out.data());
    // ClobberMemory makes the copied bytes count as written, so the copy cannot be elided.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.DecodedSize));
}
BENCHMARK(BM_Memcpy);

void BM_ZlibUncompress(benchmark::State& state) {
  const TFixture& f = Fixture();
  std::vector<uint8_t> out(f.Pixels.size());
  for (auto _ : state) {
    // Reset each iteration because uncompress overwrites n with the length it produced.
    uLongf n = static_cast<uLongf>(out.size());
    uncompress(out.data(), &n, f.Deflated.data(), static_cast<uLong>(f.Deflated.size()));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.Pixels.size()));
}
BENCHMARK(BM_ZlibUncompress);

void Compress(benchmark::State& state, orv::TKV8Coding coding) {
  const TFixture& f = Fixture();
  for (auto _ : state) benchmark::DoNotOptimize(EntryOf(f.Pixels, coding).data());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.Pixels.size()));
}

void BM_CompressShortest(benchmark::State& state) { Compress(state, orv::TKV8Coding::Shortest); }
// Reported in milliseconds, since a full coding is much slower than a decode.
BENCHMARK(BM_CompressShortest)->Unit(benchmark::kMillisecond);

void BM_CompressGreedy(benchmark::State& state) { Compress(state, orv::TKV8Coding::Greedy); }
BENCHMARK(BM_CompressGreedy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Built before the run so the printed source and sizes come from the same fixture the benchmarks
  // used.
  const TFixture& f = Fixture();
  orv::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\npicture: %s, %u x %u, %zu pixels, %zu decoded bytes\n", f.Source.c_str(), kWidth, kHeight,
              f.Pixels.size(), f.DecodedSize);
  // A percentage of the pixel count, which is also the raw byte size at one byte per pixel. For
  // example, 560 x 674 = 377,440 pixels, so a 37,744-byte entry prints 10.00%.
  auto share = [&](size_t n) { return 100.0 * static_cast<double>(n) / static_cast<double>(f.Pixels.size()); };
  std::printf("compressed: KV8 entry %zu bytes (%.2f%% of the pixels), zlib level 9 %zu bytes (%.2f%%); KV8/zlib %.2f\n",
              f.Entry.size(), share(f.Entry.size()), f.Deflated.size(), share(f.Deflated.size()),
              static_cast<double>(f.Entry.size()) / static_cast<double>(f.Deflated.size()));
  std::printf("coded runs only: %zu bytes; greedy coding: %zu bytes\n", f.RunsOnlyEntry.size(), f.GreedyEntry.size());
  auto t = [&](const char* name) { return reporter.Time(name); };
  auto ratio = [](const char* what, double a, double b, const char* format) {
    // A ratio is printed only when both times are positive, so a time that is not positive leaves
    // its line out.
    if (a > 0 && b > 0) std::printf(format, what, a / b);
  };
  const double decode = t("BM_KV8Decode");
  ratio("CPU time: KV8 decode / memcpy", decode, t("BM_Memcpy"), "%s = %.1f\n");
  ratio("CPU time: KV8 decode / zlib uncompress", decode, t("BM_ZlibUncompress"), "%s = %.2f\n");
  // Above 1 means the line-coded entry decodes faster than the same picture coded runs only.
  ratio("CPU time: runs-only decode / line-coded decode", t("BM_KV8DecodeRunsOnly"), decode, "%s = %.2f\n");
  // Labelled optimal, but it divides the Shortest entry by the Greedy one. For example, 0.9500
  // means the shortest coding saves 5%.
  ratio("size: optimal / greedy", static_cast<double>(f.Entry.size()), static_cast<double>(f.GreedyEntry.size()),
        "%s = %.4f\n");
  ratio("CPU time: optimal compress / greedy compress", t("BM_CompressShortest"), t("BM_CompressGreedy"),
        "%s = %.1f\n");
  return 0;
}
