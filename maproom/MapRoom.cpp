#include "maproom/MapRoom.h"

#include <algorithm>

#include "engine/HitBox.h"
#include "engine/RoomScript.h"
#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "images/HotImage.h"
#include "maproom/LabelCache.h"
#include "maproom/MapTables.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

// The ID of the control box that covers the whole map.
constexpr const char* kMapBoxID = "%000000map";

// Sets a surface's clip rectangle back as it was when it goes out of scope.
class TClipKeeper {
 public:
  explicit TClipKeeper(TKV8ImageData& surface) : Saved(surface.ClipRect), Surface(surface) {}
  ~TClipKeeper() { Surface.SetClipRect(Saved); }
  TClipKeeper(const TClipKeeper&) = delete;
  TClipKeeper& operator=(const TClipKeeper&) = delete;

  const Rect Saved;

 private:
  TKV8ImageData& Surface;
};

}  // namespace

TMapRoom::TMapRoom(std::string_view name) : TRoom(name) {}

TMapRoom::~TMapRoom() {
  try {
    TMapRoom::ReleaseImages(true);
  } catch (...) {
  }
}

// ---- entering and leaving ----

void TMapRoom::Enter(const std::string& previousRoomName) {
  TRoom::Enter(previousRoomName);
  HitBoxes.FindBox(kMapBoxID)->TracksHover = true;
  MapImage = std::make_unique<THotImage>(MapImageName);
  NationsImage = std::make_unique<THotImage>(NationsImageName);
  NamesImage = std::make_unique<THotImage>(NamesImageName);
  MakeLabels();
  ShowNames = true;
  HasHighlight = false;
  SetScrollX(0);
  SetScrollY(0);
}

void TMapRoom::ReleaseImages(bool final) {
  LabelSheet.reset();
  NationsImage.reset();
  NamesImage.reset();
  MapImage.reset();
  TRoom::ReleaseImages(final);
}

// ---- drawing ----

void TMapRoom::Display(TKV8ImageData* surface) {
  if (!surface) throw IxoException(GetResText(kResInvalidImageData));
  if (!HasImages()) throw IxoException("Display: the map pictures are not loaded");
  if (ScrollX < 0 || int64_t{ScrollX} + ViewWidth > ExtentWidth) SetScrollX(ScrollX);
  if (ScrollY < 0 || int64_t{ScrollY} + ViewHeight > ExtentHeight) SetScrollY(ScrollY);
  TKV8ImageData* map = MapImage->GetSurface();
  map->FlipVertical = (Flags & rfFlipBackgroundVertical) != 0;
  map->FlipHorizontal = (Flags & rfFlipBackgroundHorizontal) != 0;
  surface->Draw(Point{0, 0}, *map, Rect{ScrollX, ScrollY, ScrollX + ViewWidth, ScrollY + ViewHeight});
  DisplayOverlays(surface);
}

void TMapRoom::DisplayOverlays(TKV8ImageData* surface) {
  TRoom::DisplayOverlays(surface);
  // Each country as it shows now: the highlighted one, the flashed one, a round's colours.
  for (int n = 0; n < NationCount; ++n) {
    if (MainNation(n) != n) continue;
    const uint8_t colour = ShownColour(n);
    if (colour == NationColour[n])
      DrawCountry(surface, n, true);
    else if (colour != 0)
      DrawCountryInColour(surface, n, colour);
  }
  if (ShowNames) DrawAllNames(surface);
}

void TMapRoom::DrawCountry(TKV8ImageData* surface, int nation, bool on) {
  nation = MainNation(nation);
  DrawNationPart(surface, nation, on);
  const int second = SecondNationPart(nation);
  if (second >= 0) DrawNationPart(surface, second, on);
}

uint8_t TMapRoom::ShownColour(int nation) const {
  nation = MainNation(nation);
  if (nation < 0 || nation >= NationCount) return 0;
  const uint8_t round = MasteryOn ? MasteryShade[static_cast<size_t>(nation)] : RoundColour[static_cast<size_t>(nation)];
  // A flash lights the right answer alone: the pointer's highlight waits until it ends.
  if (FlashNation >= 0) return FlashShown && MainNation(FlashNation) == nation ? NationColour[nation] : round;
  if (!HasHighlight || MainNation(Highlighted) != nation) return round;
  // Over the boxes' colours, which say nothing of right and wrong, the highlight is the usual one.
  if (MasteryOn || !RoundShown()) return NationColour[nation];
  // Over a finished round the highlight keeps the country's answer readable.
  if (round == RoundRightColour) return RoundRightPointedColour;
  if (round == RoundWrongColour) return RoundWrongPointedColour;
  return RoundPointedColour;
}

bool TMapRoom::RoundShown() const {
  return std::any_of(RoundColour.begin(), RoundColour.end(), [](uint8_t c) { return c != 0; });
}

void TMapRoom::RedrawCountry(TKV8ImageData* surface, int nation) {
  const uint8_t colour = ShownColour(nation);
  if (colour != 0 && colour == NationColour[MainNation(nation)]) {
    DrawCountry(surface, nation, true);
    return;
  }
  DrawCountry(surface, nation, false);
  if (colour != 0) DrawCountryInColour(surface, nation, colour);
}

void TMapRoom::DrawNationPart(TKV8ImageData* surface, int nation, bool on) {
  if (!surface) throw IxoException(GetResText(kResInvalidImageData));
  if (nation < 0 || nation >= NationCount || !HasImages()) return;
  const Point pos = NationMapPos[nation];
  const Rect shape = NationSpriteRect[nation];
  TKV8ImageData* sheet = NationsImage->GetSurface();

  // The nation's own pixels: in its colour from the sheet (highlight), or the plain map again.
  // Its neighbours, and their highlight, stay untouched.
  TKV8ImageData& source = on ? *sheet : *MapImage->GetSurface();
  const Rect onMap = RectAtPoint(shape, pos);
  const Rect sourceRect = on ? shape : onMap;
  surface->DrawMasked(PointSub(pos, Point{ScrollX, ScrollY}), source, sourceRect, *sheet, TopLeft(shape),
                      NationColour[nation]);

  DrawNamesOver(surface, onMap);
}

void TMapRoom::DrawNamesOver(TKV8ImageData* surface, const Rect& onMap) {
  if (!ShowNames) return;
  // Every label is drawn again over the rectangle, clipped to it and in the order of a full
  // redraw: labels of other countries that reach into the rectangle come back too, stacked as a
  // full redraw stacks them, and nothing outside the rectangle changes.
  TClipKeeper keep(*surface);
  Rect clip;
  IntersectRect(clip, keep.Saved, RectAdd(onMap, Point{-ScrollX, -ScrollY}));
  surface->SetClipRect(clip);
  DrawAllNames(surface);
}

void TMapRoom::DrawAllNames(TKV8ImageData* surface) {
  for (int k = 0; k < LabelCount; ++k) DrawName(surface, k);
}

void TMapRoom::DrawName(TKV8ImageData* surface, int label) {
  if (!surface) throw IxoException(GetResText(kResInvalidImageData));
  if (label < 0 || label >= LabelCount || !NamesImage) return;
  label = MainNation(label);
  const Point scroll{ScrollX, ScrollY};
  // The labels' sheet and tables: "names", or the sheet made for the learner's language.
  TKV8ImageData* names = LabelSheet ? LabelSheet->Picture->GetSurface() : NamesImage->GetSurface();
  const Rect* rects = LabelSheet ? LabelSheet->Rects.data() : LabelRect;
  const Point* places = LabelSheet ? LabelSheet->Places.data() : LabelPos;
  const auto draw = [&](int k) {
    const Point at = PointSub(places[k], scroll);
    // Most labels lie outside a clipped redraw's strip: those are passed over at once.
    Rect shown;
    if (IntersectRect(shown, RectAtPoint(rects[k], at), surface->ClipRect)) surface->Draw(at, *names, rects[k]);
  };
  draw(label);
  // Russia's name is written twice: over the map's eastern edge and over Kaliningrad.
  if (label == 31) draw(32);
}

void TMapRoom::MakeLabels() {
  const std::vector<std::string>& names = CountryLabelNames;
  if (names != LabelNames) {
    TKV8ImageData* map = MapImage->GetSurface();
    LabelPlan = names.empty() ? TLabelPlan{}
                              : CachedCountryLabels(names, *NationsImage->GetSurface(), *NamesImage->GetSurface(), map->Width, map->Height);
    LabelNames = names;
  }
  const bool translated = std::any_of(LabelPlan.Labels.begin(), LabelPlan.Labels.end(), [](const auto& l) { return l.has_value(); });
  LabelSheet = translated ? MakeLabelSheet(*NamesImage->GetSurface(), LabelPlan) : nullptr;
}

// ---- finding a country ----

bool TMapRoom::NationAt(Point mapPoint, int& nation) {
  if (!NationsImage) return false;
  TKV8ImageData* sheet = NationsImage->GetSurface();
  const Rect sheetBounds = sheet->GetBounds();
  for (int i = 0; i < NationCount; ++i) {
    const Rect& shape = NationSpriteRect[i];
    const Point q = PointAdd(PointSub(mapPoint, NationMapPos[i]), TopLeft(shape));
    if (!PtInRect(shape, q) || !PtInRect(sheetBounds, q)) continue;
    if (sheet->GetPixel(q) == NationColour[i]) {
      nation = i;
      return true;
    }
  }
  return false;
}

// ---- the pointer ----

Point TMapRoom::ScrollTargetFor(Point p) const {
  // The inner band of the view maps linearly onto the whole scroll range; the margins pin the
  // scroll position to the ends. Integer division truncates toward zero; the band's width is
  // never zero where it divides (a view too narrow for a band lies wholly in the margins).
  Point target;
  const int rangeX = ExtentWidth - ViewWidth;
  const int rangeY = ExtentHeight - ViewHeight;
  if (p.X < ScrollX + kScrollMarginX)
    target.X = 0;
  else if (p.X >= ScrollX + ViewWidth - kScrollMarginX)
    target.X = rangeX;
  else
    target.X = static_cast<int>(int64_t{p.X - ScrollX - kScrollMarginX} * rangeX / (ViewWidth - 2 * kScrollMarginX));
  if (p.Y < ScrollY + kScrollMarginY)
    target.Y = 0;
  else if (p.Y >= ScrollY + ViewHeight - kScrollMarginY)
    target.Y = rangeY;
  else
    target.Y = static_cast<int>(int64_t{p.Y - ScrollY - kScrollMarginY} * rangeY / (ViewHeight - 2 * kScrollMarginY));
  return target;
}

bool TMapRoom::ControlEvent(TControlBox* box, uint8_t event) {
  if (event == ControlTick) return false;
  if (!box || !World || !HasImages() || HoldsStill()) return false;
  bool changed = false;
  const Point p{box->LocalX, box->LocalY};
  if (ViewWidth < ExtentWidth || ViewHeight < ExtentHeight) {
    const Point target = ScrollTargetFor(p);
    int nation = 0;
    const bool found = NationAt(p, nation);
    if (Mode != QuizModeIdentify || World->MapHoverAllowed()) {
      if (HasHighlight != found || (found && Highlighted != nation)) {
        changed = true;
        const bool had = HasHighlight;
        const int old = Highlighted;
        HasHighlight = found;
        if (found) Highlighted = static_cast<uint8_t>(nation);
        if (had) RedrawCountry(World->Work, old);
      }
      if (changed) {
        if (HasHighlight) RedrawCountry(World->Work, Highlighted);
        World->ReportCountryPointed(Highlighted, HasHighlight);
      }
    }
    // The report may have run a room script that moved the view; the shift starts from where
    // the view is now.
    const Point now{ScrollX, ScrollY};
    if (target != now && World->Work) ScrollByShifting(World->Work, now, target);
  }
  if ((changed || Mode == QuizModeFind) && Mode != QuizModeIdentify && event == ControlPress)
    World->ReportCountryClicked(Highlighted);
  return false;
}

void TMapRoom::ScrollByShifting(TKV8ImageData* work, Point old, Point target) {
  SetScrollX(target.X);
  SetScrollY(target.Y);
  // Clamping can only keep the view where the map ends.
  target = Point{ScrollX, ScrollY};
  if (target == old) return;

  const Point dest{IMax(0, old.X - target.X), IMax(0, old.Y - target.Y)};
  Rect keep = work->GetBounds();
  if (old.X < target.X)
    keep.Left = target.X - old.X;
  else
    keep.Right -= old.X - target.X;
  if (old.Y < target.Y)
    keep.Top = target.Y - old.Y;
  else
    keep.Bottom -= old.Y - target.Y;
  const int w = RectWidth(keep);
  const int h = RectHeight(keep);
  if (w <= 0 || h <= 0) {
    Display(work);
    return;
  }
  // What stays visible moves in place; the screen is told to scroll it.
  work->MoveRect(keep, dest);
  if (target.X != old.X) {
    Rect strip{old.X < target.X ? w : 0, 0, 0, ViewHeight};
    strip.Right = strip.Left + ViewWidth - w;
    DisplayClipped(work, strip);
  }
  if (target.Y != old.Y) {
    Rect strip{0, old.Y < target.Y ? h : 0, ViewWidth, 0};
    strip.Bottom = strip.Top + ViewHeight - h;
    DisplayClipped(work, strip);
  }
}

// ---- commands from the quiz ----

void TMapRoom::RevealHighlighted() { RevealNation(Highlighted); }

bool TMapRoom::RevealNation(int nation) {
  const Point before{ScrollX, ScrollY};
  const Rect area = NationMapRect(nation);
  const Rect view{ScrollX, ScrollY, ScrollX + ViewWidth, ScrollY + ViewHeight};
  const bool inside =
      view.Left <= area.Left && view.Top <= area.Top && view.Right >= area.Right && view.Bottom >= area.Bottom;
  if (inside) return false;
  const bool touching =
      view.Left <= area.Right && view.Top <= area.Bottom && view.Right >= area.Left && view.Bottom >= area.Top;
  if (!touching) {
    SetScrollX((area.Left + area.Right - ViewWidth) / 2);
    SetScrollY((area.Top + area.Bottom - ViewHeight) / 2);
    return Point{ScrollX, ScrollY} != before;
  }
  if (area.Left < view.Left)
    SetScrollX(area.Left - kRevealMargin);
  else if (area.Right > view.Right)
    SetScrollX(area.Right - ViewWidth + kRevealMargin);
  if (area.Top < view.Top)
    SetScrollY(area.Top - kRevealMargin);
  else if (area.Bottom > view.Bottom)
    SetScrollY(area.Bottom - ViewHeight + kRevealMargin);
  return Point{ScrollX, ScrollY} != before;
}

void TMapRoom::RunScript(const std::string& name, const std::string& argument) {
  if (name == "SELECT_COUNTRY") {
    const int32_t nation = StrToInt(argument);
    if (nation < 0 || nation >= NationCount) return;
    Highlighted = static_cast<uint8_t>(nation);
    HasHighlight = true;
    RevealHighlighted();
    if (HasImages() && World) Display(World->Work);
  } else if (name == "SET_MODE") {
    const int32_t mode = StrToInt(argument);
    if (!IsQuizMode(mode)) return;
    Mode = static_cast<TQuizMode>(mode);
    ShowNames = Mode == QuizModeExplore;
    HasHighlight = false;
    ClearPractice();
    if (HasImages() && World) Display(World->Work);
  }
}

void TMapRoom::SetCountryLabels(const std::vector<std::string>& names) {
  CountryLabelNames = names;
  if (!HasImages()) return;
  MakeLabels();
  if (ShowNames && World) Display(World->Work);
}

void RegisterMapRoomClass() {
  RegisterRoomClass("MAP", [](std::string_view name) -> TRoom* { return new TMapRoom(name); });
}

}  // namespace orv
