#include "maproom/LabelSheet.h"

#include <algorithm>

#include "surface/KV8ImageData.h"

namespace orv {

namespace {

// The colour the English labels are written in: the first pixel of a label that is not the
// sheet's transparent colour; -1 when the sheet shows none.
int InkOf(TKV8ImageData& names) {
  const int transparent = names.TransparentColor();
  for (int k = 0; k < LabelCount; ++k) {
    Rect r;
    if (!IntersectRect(r, LabelRect[k], names.GetBounds())) continue;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (const uint8_t v = names.GetPixel(Point{x, y}); v != transparent) return v;
  }
  return -1;
}

}  // namespace

std::unique_ptr<TLabelSheet> MakeLabelSheet(TKV8ImageData& names, const TLabelPlan& plan) {
  const int transparent = names.TransparentColor();
  const int ink = InkOf(names);
  if (transparent < 0 || ink < 0) return nullptr;

  auto sheet = std::make_unique<TLabelSheet>();
  // The English labels where the "names" sheet has them; the translated ones in rows below it,
  // a pixel apart.
  int width = names.Width;
  for (const auto& drawing : plan.Labels)
    if (drawing) width = std::max(width, drawing->Width);
  int x = 0, y = names.Height + 1, rowHeight = 0;
  for (int k = 0; k < LabelCount; ++k) {
    const auto& drawing = plan.Labels[static_cast<size_t>(k)];
    if (!drawing) {
      sheet->Rects[static_cast<size_t>(k)] = LabelRect[k];
      sheet->Places[static_cast<size_t>(k)] = LabelPos[k];
      continue;
    }
    if (x + drawing->Width > width) {
      x = 0;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    sheet->Rects[static_cast<size_t>(k)] = BoundsRect(x, y, drawing->Width, drawing->Height);
    sheet->Places[static_cast<size_t>(k)] = drawing->Place;
    x += drawing->Width + 1;
    rowHeight = std::max(rowHeight, drawing->Height);
  }

  sheet->Picture = THotImage::CreateBlank(static_cast<uint16_t>(width), static_cast<uint16_t>(y + rowHeight));
  TKV8ImageData* surface = sheet->Picture->GetSurface();
  surface->FillRect(surface->GetBounds(), static_cast<uint8_t>(transparent));
  surface->SetTransparent(transparent, true);
  surface->Draw(Point{0, 0}, names, names.GetBounds());
  for (int k = 0; k < LabelCount; ++k) {
    const auto& drawing = plan.Labels[static_cast<size_t>(k)];
    if (!drawing) continue;
    const Point at = TopLeft(sheet->Rects[static_cast<size_t>(k)]);
    for (const Point& p : drawing->Ink) *surface->StartLine(at.X + p.X, at.Y + p.Y) = static_cast<uint8_t>(ink);
  }
  surface->ClearDamage();
  return sheet;
}

}  // namespace orv
