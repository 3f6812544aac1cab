// The map room's part in practice and keyboard play: a country brought into view and flashed
// after a miss, the countries of a finished round in their colours, and the highlight moved
// and answered with from the keyboard.
#include <memory>

#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "images/HotImage.h"
#include "maproom/MapRoom.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

bool ValidNation(int nation) { return nation >= 0 && nation < NationCount; }

bool SameCountry(int a, int b) { return MainNation(a) == MainNation(b); }

}  // namespace

TMapTeaching* CurrentMapTeaching() { return World ? dynamic_cast<TMapTeaching*>(World->CurrentRoom) : nullptr; }

void SetCountryLabelsOfEveryMap(const std::vector<std::string>& names) {
  if (!World) return;
  for (TIxoNode* node = World->Rooms.Next(nullptr); node; node = World->Rooms.Next(node))
    if (auto* map = dynamic_cast<TMapTeaching*>(node)) map->SetCountryLabels(names);
}

void TMapRoom::RevealCountry(int nation) {
  if (ValidNation(nation) && RevealNation(nation) && HasImages() && World) Display(World->Work);
}

void TMapRoom::Flash(int nation, bool shown) {
  // Hiding needs no nation: it is the one flashed.
  if (!shown) {
    if (FlashNation >= 0) SetFlash(FlashNation, false);
  } else if (ValidNation(nation)) {
    SetFlash(nation, true);
  }
}

void TMapRoom::MarkRound(int nation, bool right) {
  if (ValidNation(nation)) ShowRoundAnswer(nation, right ? RoundRightColour : RoundWrongColour);
}

void TMapRoom::ShowMastery(const std::vector<int>& boxByCountry) {
  for (int country = 0; country < CountryCount; ++country) {
    const int box = country < static_cast<int>(boxByCountry.size()) ? boxByCountry[static_cast<size_t>(country)] : 0;
    MasteryShade[static_cast<size_t>(NationOfListIndex(country))] =
        MasteryColour[box >= 1 && box <= MasteryBoxCount ? box : 0];
  }
  MasteryOn = true;
  if (HasImages() && World) Display(World->Work);
}

void TMapRoom::EndMastery() {
  if (!MasteryOn) return;
  MasteryOn = false;
  if (HasImages() && World) Display(World->Work);
}

void TMapRoom::ClearPractice() {
  FlashNation = -1;
  FlashShown = false;
  RoundColour.fill(0);
  MasteryOn = false;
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

void TMapRoom::MoveHighlight(TMapMove move) {
  if (HoldsStill() || !HasImages() || !World) return;
  // As for the pointer: during an Identify quiz the highlight is the question.
  if (Mode == QuizModeIdentify && !World->MapHoverAllowed()) return;
  if (!Compass) Compass = MakeNationCompass(*NationsImage->GetSurface());
  int target = -1;
  if (!HasHighlight) {
    // The first step lands on the country nearest the middle of the view, whatever the key.
    target = NearestNationTo(Compass->Centres, Point{ScrollX + ViewWidth / 2, ScrollY + ViewHeight / 2});
  } else if (move == TMapMove::Left) {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Left);
  } else if (move == TMapMove::Right) {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Right);
  } else if (move == TMapMove::Up) {
    target = NearestNationToward(*Compass, Highlighted, TCompass::Up);
  } else if (move == TMapMove::Down) {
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
