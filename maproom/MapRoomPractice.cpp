// The map room's part in practice and keyboard play: a country brought into view and flashed
// after a miss, the countries of a finished round in their colours, and the highlight moved
// and answered with from the keyboard.
#include <memory>

#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "images/HotImage.h"
#include "maproom/MapRoom.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

// The nation number of a script's argument, or -1 outside 0..41 (a text that is no integer
// raises the conversion error).
int NationArgument(const std::string& argument) {
  const int32_t nation = StrToInt(argument);
  return nation >= 0 && nation < NationCount ? nation : -1;
}

bool SameCountry(int a, int b) { return MainNation(a) == MainNation(b); }

}  // namespace

bool TMapRoom::RunPracticeScript(const std::string& name, const std::string& argument) {
  if (name == "REVEAL_COUNTRY") {
    const int nation = NationArgument(argument);
    if (nation >= 0 && RevealNation(nation) && HasImages() && World) Display(World->Work);
  } else if (name == "FLASH_ON") {
    const int nation = NationArgument(argument);
    if (nation >= 0) SetFlash(nation, true);
  } else if (name == "FLASH_OFF") {
    if (FlashNation >= 0) SetFlash(FlashNation, false);
  } else if (name == "FLASH_END") {
    EndFlash();
  } else if (name == "ROUND_RIGHT" || name == "ROUND_WRONG") {
    const int nation = NationArgument(argument);
    if (nation >= 0) ShowRoundAnswer(nation, name == "ROUND_RIGHT" ? RoundRightColour : RoundWrongColour);
  } else if (name == "MOVE_HIGHLIGHT") {
    MoveHighlight(argument);
  } else if (name == "PRESS_HIGHLIGHT") {
    PressHighlight();
  } else {
    return false;
  }
  return true;
}

void TMapRoom::ClearPractice() {
  FlashNation = -1;
  FlashShown = false;
  RoundColour.fill(0);
}

void TMapRoom::SetFlash(int nation, bool shown) {
  const int before = FlashNation;
  FlashNation = nation;
  FlashShown = shown;
  if (!HasImages() || !World) return;
  if (before >= 0 && !SameCountry(before, nation)) RedrawCountry(World->Work, before);
  RedrawCountry(World->Work, nation);
  // The pointer's highlight hides while the flash runs: only the right answer is lit.
  if (HasHighlight && !SameCountry(Highlighted, nation)) RedrawCountry(World->Work, Highlighted);
}

void TMapRoom::EndFlash() {
  const int before = FlashNation;
  FlashNation = -1;
  FlashShown = false;
  if (before < 0 || !HasImages() || !World) return;
  RedrawCountry(World->Work, before);
  if (HasHighlight && !SameCountry(Highlighted, before)) RedrawCountry(World->Work, Highlighted);
}

void TMapRoom::ShowRoundAnswer(int nation, uint8_t colour) {
  RoundColour[static_cast<size_t>(MainNation(nation))] = colour;
  // In Identify the highlight is the question: with the round over, the last country asked
  // shows its answer like the others.
  const bool question = Mode == QuizModeIdentify && HasHighlight;
  if (question) HasHighlight = false;
  if (!HasImages() || !World) return;
  if (question) RedrawCountry(World->Work, Highlighted);
  RedrawCountry(World->Work, nation);
  // The first colour of a round changes how the highlighted country is shown.
  if (HasHighlight && !SameCountry(Highlighted, nation)) RedrawCountry(World->Work, Highlighted);
}

void TMapRoom::DrawCountryInColour(TKV8ImageData* surface, int nation, uint8_t colour) {
  if (!surface) throw IxoException(GetResText(kResInvalidImageData));
  if (!HasImages()) return;
  nation = MainNation(nation);
  TKV8ImageData* sheet = NationsImage->GetSurface();
  for (const int part : {nation, SecondNationPart(nation)}) {
    if (part < 0) continue;
    const Rect shape = NationSpriteRect[part];
    const Point at = PointSub(NationMapPos[part], Point{ScrollX, ScrollY});
    // A part outside a clipped redraw's strip is passed over at once.
    Rect shown;
    if (!IntersectRect(shown, RectAtPoint(shape, at), surface->ClipRect)) continue;
    // A piece filled with the colour, drawn where the sheet shows the nation's own pixels, the
    // way a highlight is drawn: the map keeps its pixels everywhere else.
    std::unique_ptr<THotImage> piece = THotImage::CreateCopy(*sheet, NationsImage->Library, shape);
    TKV8ImageData* pieceSurface = piece->GetSurface();
    if (!pieceSurface) throw IxoException("DrawCountryInColour: no surface for the copies");
    pieceSurface->FlipVertical = pieceSurface->FlipHorizontal = false;
    pieceSurface->FillRect(pieceSurface->GetBounds(), colour);
    surface->DrawMasked(at, *pieceSurface, pieceSurface->GetBounds(), *sheet, TopLeft(shape), NationColour[part]);
    DrawNamesOver(surface, NationMapRect(part));
  }
}

void TMapRoom::MoveHighlight(const std::string& direction) {
  if (HoldsStill() || !HasImages() || !World) return;
  // As for the pointer: during an Identify quiz the highlight is the question.
  if (Mode == QuizModeIdentify && !World->MapHoverAllowed()) return;
  if (!Compass) Compass = MakeNationCompass(*NationsImage->GetSurface());
  int target = -1;
  if (!HasHighlight) {
    // The first step lands on the country nearest the middle of the view, whatever the key.
    target = NearestNationTo(Compass->Centres, Point{ScrollX + ViewWidth / 2, ScrollY + ViewHeight / 2});
  } else if (direction == "LEFT") {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Left);
  } else if (direction == "RIGHT") {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Right);
  } else if (direction == "UP") {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Up);
  } else if (direction == "DOWN") {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Down);
  }
  if (target < 0) return;
  const bool had = HasHighlight;
  const int old = Highlighted;
  Highlighted = static_cast<uint8_t>(target);
  HasHighlight = true;
  if (RevealNation(target)) {
    Display(World->Work);
  } else {
    if (had) RedrawCountry(World->Work, old);
    RedrawCountry(World->Work, Highlighted);
  }
  World->ReportCountryPointed(Highlighted, true);
}

void TMapRoom::PressHighlight() {
  if (HoldsStill() || !World) return;
  if (Mode == QuizModeFind && HasHighlight) World->ReportCountryClicked(Highlighted);
}

}  // namespace orv
