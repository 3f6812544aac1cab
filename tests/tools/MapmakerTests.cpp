// mapmaker, run as a program: any odd JSON is a one-line failure naming the file, and every
// output failure, debug pictures included, is one too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/png/IndexedPng.h"

namespace orv::tooltest {
namespace {

namespace fs = std::filesystem;

// Runs the built mapmaker binary with these arguments, and returns its exit status and what it
// printed on standard output and standard error.
TRun Mapmaker(const std::vector<std::string>& args) { return RunProgram(MAPMAKER_PATH, args); }

// Natural Earth's countries, where the build has fetched them.
std::string Atlas() {
  // The ORVANTO_WORLD_ATLAS environment variable names the atlas when it is set; otherwise the
  // file comes from the build directory, and it may not exist there.
  if (const char* named = std::getenv("ORVANTO_WORLD_ATLAS")) return named;
  return std::string(ORVANTO_BINARY_DIR) + "/world-atlas/countries-10m.json";
}

// Each test gets a fresh work folder from ToolTest, so in.json and out.kv8 never carry over from
// another test.
class MapmakerTool : public ToolTest {};

// Each case is a whole input file. Any case must end with status 1, exactly one standard error
// line of the form "mapmaker: FILE: problem", and no output file.
TEST_F(MapmakerTool, JsonOfAnyShapeFailsWithOneLine) {
  // These pieces are joined to build topologies that are broken at one point only. The arcs piece
  // holds one arc of two positions. The geometries piece opens the countries collection, so a case
  // appends its geometries array and then "}}}" to close countries, objects and the topology.
  const std::string topology = R"({"type":"Topology",)";
  const std::string arcs = R"("arcs":[[[0,0],[1,1]]],)";
  const std::string geometries = R"("objects":{"countries":{"type":"GeometryCollection","geometries":)";
  const struct {
    std::string Text;
    std::string Problem;
  } kCases[] = {
      {R"({"type":5})", "not a TopoJSON topology"},
      {R"({"type":null})", "not a TopoJSON topology"},
      {R"({"type":{}})", "not a TopoJSON topology"},
      {"null", "not a TopoJSON topology"},
      {"{}", "not a TopoJSON topology"},
      {"[]", "not a TopoJSON topology"},
      {"", "not valid JSON"},
      {topology + R"("arcs":{}})", "the topology has no arcs array"},
      {topology + R"("arcs":[5]})", "an arc is not a non-empty array of positions"},
      {topology + R"("arcs":[[["a",1]]]})", "an arc coordinate is not a number"},
      {topology + R"("transform":{"scale":"x","translate":[0,0]},"arcs":[]})",
       "the transform is not a scale and a translation of two numbers each"},
      {topology + R"("transform":[],"arcs":[]})", "the transform is not a scale and a translation of two numbers each"},
      {topology + R"("arcs":[],"objects":[]})", "the topology has no object \"countries\""},
      {topology + R"("arcs":[],"objects":{"countries":5}})", "the object \"countries\" is not a collection of geometries"},
      {topology + R"("arcs":[],"objects":{"countries":{"geometries":{}}}})",
       "the object \"countries\" is not a collection of geometries"},
      {topology + arcs + geometries + "[5]}}}", "a geometry is not an object"},
      {topology + arcs + geometries + R"([{"type":"Polygon","arcs":5}]}}})", "a polygon geometry has no arcs"},
      {topology + arcs + geometries + R"([{"type":"MultiPolygon","arcs":[5]}]}}})", "a polygon is not an array of rings"},
      {topology + arcs + geometries + R"([{"type":"Polygon","arcs":[[0.5]]}]}}})", "an arc reference is not an integer"},
      {topology + arcs + geometries + R"([{"type":"Polygon","arcs":[[18446744073709551615]]}]}}})",
       "an arc reference is out of range"},
      {topology + arcs + geometries + R"([{"type":"Polygon","arcs":[[2147483648]]}]}}})", "an arc reference is out of range"},
      // Fields of the wrong kind that are only labels are left out, as if absent.
      {topology + arcs + geometries + R"([{"type":5,"id":{},"properties":{"name":7},"arcs":"x"}]}}})",
       "no polygon for nation 0 (Albania)"},
  };
  // The same in.json is rewritten for every case. SCOPED_TRACE prints the input text with any
  // failure.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Text);
    WriteText("in.json", c.Text);
    const TRun r = Mapmaker({Path("in.json"), Path("out.kv8")});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "mapmaker: " + Path("in.json") + ": " + c.Problem + "\n");
    // A failed run must leave no output file, not even a partial one.
    EXPECT_FALSE(fs::exists(Path("out.kv8")));
  }
}

// A usage mistake (--debug with no folder after it) exits with status 2. A file that is missing,
// not a folder, or a folder where a file is wanted exits with status 1. Every one of these fails
// before the JSON is read, which is why in.json can hold just "{}".
TEST_F(MapmakerTool, ArgumentsAreCheckedBeforeTheWork) {
  WriteText("in.json", "{}");
  // Gives the case that passes a folder as the input JSON something to name.
  fs::create_directories(Dir / "debug");
  const struct {
    std::vector<std::string> Args;
    int Status;
    std::string Err;
  } kCases[] = {
      {{Path("in.json"), Path("out.kv8"), "--debug"}, 2, "mapmaker: --debug needs a folder\n"},
      {{Path("in.json"), Path("out.kv8"), "--debug", Path("none")}, 1, "mapmaker: " + Path("none") + ": No such file or directory\n"},
      {{Path("in.json"), Path("out.kv8"), "--debug", Path("in.json")}, 1, "mapmaker: " + Path("in.json") + ": not a folder\n"},
      {{Path("in.json"), ""}, 1, "mapmaker: \"\": empty file name\n"},
      {{"", Path("out.kv8")}, 1, "mapmaker: \"\": empty file name\n"},
      {{Path("none.json"), Path("out.kv8")}, 1, "mapmaker: " + Path("none.json") + ": No such file or directory\n"},
      {{Path("debug"), Path("out.kv8")}, 1, "mapmaker: " + Path("debug") + ": Is a directory\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Args.back());
    const TRun r = Mapmaker(c.Args);
    EXPECT_EQ(r.Status, c.Status);
    // For status 2 only the first line is compared, since the usage text follows it.
    if (c.Status == 2)
      EXPECT_EQ(r.Err.substr(0, c.Err.size()), c.Err);
    else
      EXPECT_EQ(r.Err, c.Err);
    EXPECT_EQ(r.Out, "");
  }
}

// Output failures need a full run, so this test needs the real atlas and is skipped when the build
// has not fetched it.
TEST_F(MapmakerTool, OutputFailuresNameTheFileOnceOnStandardError) {
  if (!fs::exists(Atlas())) GTEST_SKIP() << "the atlas is not fetched (scripts/fetch-atlas.sh BUILD_DIR): " << Atlas();
  fs::create_directories(Dir / "folder");
  // A folder that has the debug picture's file name makes that write fail while the rest of the
  // run is sound.
  fs::create_directories(Dir / "debug/nations.png");  // a folder where a debug picture goes
  const TRun debug = Mapmaker({Atlas(), Path("out.kv8"), "--debug", Path("debug")});
  EXPECT_EQ(debug.Status, 1);
  EXPECT_EQ(debug.Err, "mapmaker: " + Path("debug/nations.png") + ": Is a directory\n");
  // The failing run prints no debug picture path on standard output.
  EXPECT_EQ(debug.Out.find("debug"), std::string::npos) << debug.Out;
  EXPECT_FALSE(fs::exists(Path("out.kv8")));

  // An output path that is a folder fails with the folder named once.
  const TRun folder = Mapmaker({Atlas(), Path("folder")});
  EXPECT_EQ(folder.Status, 1);
  EXPECT_EQ(folder.Err, "mapmaker: " + Path("folder") + ": Is a directory\n");

  // Once the blocking folder is gone, the same command must succeed and write every debug picture.
  fs::remove(Dir / "debug/nations.png");
  const TRun good = Mapmaker({Atlas(), Path("out.kv8"), "--debug", Path("debug")});
  EXPECT_EQ(good.Status, 0) << good.Err;
  EXPECT_EQ(good.Err, "");
  EXPECT_NE(good.Out.find("wrote " + Path("out.kv8") + "\n"), std::string::npos);
  const TIndexedPng map = ReadIndexedPng(Path("debug/map.png"));
  EXPECT_EQ(map.Width, 560u);
  EXPECT_EQ(map.Height, 674u);
  // Each debug picture must share map.png's palette exactly.
  for (const char* name : {"nations", "names", "boxes", "labelled", "highlighted"})
    EXPECT_EQ(ReadIndexedPng(Path(std::string("debug/") + name + ".png")).Palette, map.Palette) << name;
}

}  // namespace
}  // namespace orv::tooltest
