#pragma once
// The map room in a world as the program makes it, with the real map library and room script:
// pointer moves and presses through the view's events, the quiz's commands through the world's
// bridge, and each tick's screen output on the fake view's recording target. The fixture also
// draws the reference picture (a full redraw of the view) that the view must equal.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../engine/EngineTestSupport.h"
#include "MapRoomKnownPoints.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "maproom/MapRoom.h"
#include "maproom/MapTables.h"
#include "surface/KV8ImageData.h"

namespace orv::test {

inline const std::string kLibraryPath = std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8";
inline const std::string kScriptPath = std::string(ORVANTO_SOURCE_DIR) + "/data/dat/ovt_init.txt";

// The quiz side of the bridge, recording what the map reports.
class TRecordingQuizHost final : public TQuizHost {
 public:
  void CountryPointedAt(int listIndex) override { Pointed.push_back(listIndex); }
  void CountryClickedOnMap(int listIndex) override { Clicked.push_back(listIndex); }
  bool IsBrowsing() override { return Browsing; }

  std::vector<int> Pointed;
  std::vector<int> Clicked;
  bool Browsing = true;
};

inline std::vector<uint8_t> Snapshot(TKV8ImageData& surface) {
  std::vector<uint8_t> pixels;
  pixels.reserve(size_t{surface.Width} * surface.Height);
  for (int y = 0; y < surface.Height; ++y)
    for (int x = 0; x < surface.Width; ++x) pixels.push_back(surface.GetPixel(Point{x, y}));
  return pixels;
}

inline std::vector<std::string> ScriptLines() {
  std::ifstream in(kScriptPath);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

class MapRoomWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Library.Open(kLibraryPath);
    Harness = std::make_unique<TWorldHarness>(false);
    ImageLibrary = &Library;
    THotImage::SetDefaultLibrary(&Library);
    RegisterMapRoomClass();
    Harness->Build(ScriptLines());
    ASSERT_TRUE(Harness->Dialogs.Texts().empty());
    W().SetQuizHost(&Host);
    W().Start();
    Room = dynamic_cast<TMapRoom*>(W().CurrentRoom);
    ASSERT_NE(Room, nullptr);
    W().Tick(1);
    Map = Room->MapImage->GetSurface();
    Sheet = Room->NationsImage->GetSurface();
    Names = Room->NamesImage->GetSurface();
  }
  void TearDown() override {
    Harness.reset();
    THotImage::SetDefaultLibrary(nullptr);
    RegisterRoomClass("MAP", nullptr);
  }

  TWorld& W() { return Harness->W(); }
  TKV8ImageData& Work() { return *W().Work; }
  Point Scroll() const { return Point{Room->ScrollX, Room->ScrollY}; }

  void Move(Point view) { Harness->Box().MouseMove(view.X, view.Y); }
  void Press(Point view, uint8_t button = mbLeft) {
    Harness->Box().MouseDown(view.X, view.Y, button);
    Harness->Box().MouseUp(view.X, view.Y, button);
  }

  // Moves the pointer so that it rests over map point m: a first move brings the view near,
  // the second lands on m from there.
  void HoverMap(Point m) {
    Move(ApproachFor(m, ViewWidth, ViewHeight));
    const Point second = PointSub(m, Scroll());
    ASSERT_TRUE(PtInRect(Rect{0, 0, ViewWidth, ViewHeight}, second)) << m.X << ", " << m.Y;
    Move(second);
    LastView = second;
  }
  // The scroll position that belongs to the last pointer position of HoverMap.
  Point ScrollOfLastView() const {
    return Point{ScrollFor(LastView.X, ViewWidth, 560, 40), ScrollFor(LastView.Y, ViewHeight, 674, 30)};
  }

  // What a full redraw of the view shows for the room's present state.
  std::vector<uint8_t> Reference() {
    TImageNode* node = Library.CreateBlankImage("REF", ViewWidth, ViewHeight);
    TKV8ImageData* surface = Library.LockSurface(node);
    Room->Display(surface);
    std::vector<uint8_t> pixels = Snapshot(*surface);
    Library.UnlockSurface(node);
    Library.ReleaseImage(node);
    return pixels;
  }

  // Counts the visible pixels of a nation that "WORK" shows in the given colour rule.
  struct TShapeCount {
    int Visible = 0;
    int Highlighted = 0;
    int Plain = 0;
  };
  TShapeCount CountShape(int nation) {
    TShapeCount count;
    const Rect& shape = NationSpriteRect[nation];
    for (int y = shape.Top; y < shape.Bottom; ++y)
      for (int x = shape.Left; x < shape.Right; ++x) {
        if (Sheet->GetPixel(Point{x, y}) != NationColour[nation]) continue;
        const Point m{x - shape.Left + NationMapPos[nation].X, y - shape.Top + NationMapPos[nation].Y};
        const Point v = PointSub(m, Scroll());
        if (!PtInRect(Work().GetBounds(), v)) continue;
        ++count.Visible;
        const uint8_t shown = Work().GetPixel(v);
        if (shown == NationColour[nation]) ++count.Highlighted;
        if (shown == Map->GetPixel(m)) ++count.Plain;
      }
    return count;
  }
  // The nation shows in its highlight colour (most of it: labels may be drawn over a small one).
  bool ShapeHighlighted(int nation) {
    const TShapeCount c = CountShape(nation);
    return c.Visible > 0 && c.Highlighted * 2 >= c.Visible;
  }
  // Every visible pixel of the nation shows the colour, and some are visible.
  bool ShapeInColour(int nation, uint8_t colour) {
    const Rect& shape = NationSpriteRect[nation];
    int visible = 0, inColour = 0;
    for (int y = shape.Top; y < shape.Bottom; ++y)
      for (int x = shape.Left; x < shape.Right; ++x) {
        if (Sheet->GetPixel(Point{x, y}) != NationColour[nation]) continue;
        const Point v = PointSub(Point{x - shape.Left + NationMapPos[nation].X, y - shape.Top + NationMapPos[nation].Y}, Scroll());
        if (!PtInRect(Work().GetBounds(), v)) continue;
        ++visible;
        inColour += Work().GetPixel(v) == colour;
      }
    return visible > 0 && inColour == visible;
  }
  bool ShapePlain(int nation) {
    const TShapeCount c = CountShape(nation);
    return c.Visible > 0 && c.Highlighted == 0;
  }
  // The label's letters that lie in the view, and how many of them "WORK" does not show (read
  // from the sheet the room draws labels from: "names", or the one made for the learner's
  // language).
  struct TLabelCount {
    int InView = 0;
    int Missing = 0;
  };
  TLabelCount CountLabel(int label) {
    TKV8ImageData* names = Room->LabelSheet ? Room->LabelSheet->Picture->GetSurface() : Names;
    const Rect& r = Room->LabelSheet ? Room->LabelSheet->Rects[static_cast<size_t>(label)] : LabelRect[label];
    const Point place = Room->LabelSheet ? Room->LabelSheet->Places[static_cast<size_t>(label)] : LabelPos[label];
    TLabelCount count;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const uint8_t v = names->GetPixel(Point{x, y});
        if (v == names->TransparentColor()) continue;
        const Point at = PointSub(Point{x - r.Left + place.X, y - r.Top + place.Y}, Scroll());
        if (!PtInRect(Work().GetBounds(), at)) continue;
        ++count.InView;
        if (Work().GetPixel(at) != v) ++count.Missing;
      }
    return count;
  }
  // Every letter of the label is shown at its place, and some lie in the view.
  bool LabelShown(int label) {
    const TLabelCount c = CountLabel(label);
    return c.InView > 0 && c.Missing == 0;
  }
  // The screen after the next tick shows "WORK" inside the one-pixel frame.
  void ExpectScreenShowsWork() {
    W().Tick(1);
    EXPECT_FALSE(Work().HasDamage());
    const TRecordingScreenTarget& screen = Harness->Screen();
    int wrong = 0;
    for (int y = 0; y < ViewHeight; ++y)
      for (int x = 0; x < ViewWidth; ++x)
        if (screen.Pixel(x + 1, y + 1) != Work().GetPixel(Point{x, y})) ++wrong;
    EXPECT_EQ(wrong, 0);
  }

  TKV8Library Library;
  std::unique_ptr<TWorldHarness> Harness;
  TRecordingQuizHost Host;
  TMapRoom* Room = nullptr;
  Point LastView;
  TKV8ImageData* Map = nullptr;
  TKV8ImageData* Sheet = nullptr;
  TKV8ImageData* Names = nullptr;
};

}  // namespace orv::test
