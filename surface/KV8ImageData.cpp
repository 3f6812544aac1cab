#include "surface/KV8ImageData.h"

#include <cstring>
#include <utility>

#include "foundation/Exceptions.h"

namespace orv {

TKV8ImageData::TKV8ImageData() = default;

TKV8ImageData::~TKV8ImageData() = default;

void TKV8ImageData::Setup(uint16_t width, uint16_t height, uint8_t segmentCount, TSegmentArray* segments,
                          uint8_t transparentIndex, bool hasTransparent, TBitmapInfo* pbmInfo) {
  Width = width;
  Height = height;
  SegmentCount = segmentCount;
  Segments = segments;
  TransparentIndex = transparentIndex;
  HasTransparent = hasTransparent;
  PBMInfo = pbmInfo;
  LineStride = TKV8Image::LineStride(width);
  ResetClipRect();
}

void TKV8ImageData::SetTransparent(int index, bool enabled) {
  TransparentIndex = static_cast<uint8_t>(index & 0xFF);
  HasTransparent = enabled;
}

int TKV8ImageData::TransparentColor() const { return HasTransparent ? TransparentIndex : -1; }

void TKV8ImageData::NormalizeRect(Rect& r) const {
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  r.Left = IMax(r.Left, 0);
  r.Top = IMax(r.Top, 0);
  r.Right = IMin(r.Right, Width);
  r.Bottom = IMin(r.Bottom, Height);
}

void TKV8ImageData::ClipToDrawArea(Rect& rect) const {
  NormalizeRect(rect);
  IntersectRect(rect, rect, ClipRect);
}

void TKV8ImageData::SetClipRect(const Rect& rect) { IntersectRect(ClipRect, rect, GetBounds()); }

void TKV8ImageData::ResetClipRect() { ClipRect = GetBounds(); }

uint16_t TKV8ImageData::RowsPerSegment() const { return TKV8Image::SegmentRows(Width, Height, 0); }

TKV8ImageSegment* TKV8ImageData::SegmentForLine(int y) const {
  const uint16_t r = RowsPerSegment();
  if (!Segments || r == 0) return nullptr;
  const size_t k = static_cast<size_t>((Height - y - 1) / r);
  if (k >= Segments->size() || k >= SegmentCount) return nullptr;
  return (*Segments)[k].get();
}

uint8_t* TKV8ImageData::StartLine(int x, int y) {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw KV8Exception("StartLine: co-ordinates outside drawing area");
  const int s = Height - y - 1;
  const int r = RowsPerSegment();
  uint8_t* base = nullptr;
  try {
    TKV8ImageSegment* seg = SegmentForLine(y);
    if (!seg) throw KV8Exception("no segment");
    base = seg->Lock();
  } catch (...) {
    throw KV8Exception("StartLine: Lock failed");
  }
  if (!base) throw KV8Exception("StartLine: Lock failed");
  return base + static_cast<size_t>(LineStride) * static_cast<size_t>(s % r) + static_cast<size_t>(x);
}

uint8_t* TKV8ImageData::PrevStartLine(uint8_t* p, int x, int& y) {
  --y;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("PrevStartLine: co-ordinates outside drawing area");
  const int r = RowsPerSegment();
  if ((Height - y - 1) / r == (Height - y - 2) / r && y + 1 < Height) return p + LineStride;
  if (y + 1 < Height) UnlockSegment(x, y + 1);
  return StartLine(x, y);
}

uint8_t* TKV8ImageData::NextStartLine(uint8_t* p, int x, int& y) {
  ++y;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("NextStartLine: co-ordinates outside drawing area");
  const int r = RowsPerSegment();
  if ((Height - y - 1) / r == (Height - y) / r && y >= 1) return p - LineStride;
  if (y >= 1) UnlockSegment(x, y - 1);
  return StartLine(x, y);
}

void TKV8ImageData::UnlockSegment(int x, int y) {
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("UnlockSegment: co-ordinates outside drawing area");
  try {
    TKV8ImageSegment* seg = SegmentForLine(y);
    if (!seg) throw KV8Exception("no segment");
    seg->Unlock();
  } catch (...) {
    throw KV8Exception("UnlockSegment: Unlock failed");
  }
}

uint8_t TKV8ImageData::GetPixel(Point point) { return *StartLine(point.X, point.Y); }

void TKV8ImageData::FillRect(Rect rect, uint8_t colour) {
  ClipToDrawArea(rect);
  if (!IsRectEmpty(rect)) {
    const size_t w = static_cast<size_t>(RectWidth(rect));
    for (int y = rect.Top; y < rect.Bottom; ++y) std::memset(StartLine(rect.Left, y), colour, w);
  }
  AddDamage(rect);
}

void TKV8ImageData::Draw(Point at, TKV8ImageData& source, Rect sourceRect) {
  const int tc = source.TransparentColor();
  if (sourceRect.Left < 0) {
    at.X -= sourceRect.Left;
    sourceRect.Left = 0;
  }
  if (sourceRect.Top < 0) {
    at.Y -= sourceRect.Top;
    sourceRect.Top = 0;
  }
  source.NormalizeRect(sourceRect);
  Rect dest{at.X, at.Y, at.X + RectWidth(sourceRect), at.Y + RectHeight(sourceRect)};
  IntersectRect(dest, dest, ClipRect);
  if (source.FlipHorizontal) {
    sourceRect.Right -= dest.Left - at.X;
    sourceRect.Left = sourceRect.Right - RectWidth(dest);
  } else {
    sourceRect.Left += dest.Left - at.X;
    sourceRect.Right = sourceRect.Left + RectWidth(dest);
  }
  if (source.FlipVertical) {
    sourceRect.Bottom -= dest.Top - at.Y;
    sourceRect.Top = sourceRect.Bottom - RectHeight(dest);
  } else {
    sourceRect.Top += dest.Top - at.Y;
    sourceRect.Bottom = sourceRect.Top + RectHeight(dest);
  }
  if (IsRectEmpty(sourceRect) || IsRectEmpty(dest)) return;

  const int w = RectWidth(dest);
  const int lines = RectHeight(dest);
  int dy = dest.Top;
  int sy = source.FlipVertical ? sourceRect.Bottom - 1 : sourceRect.Top;
  uint8_t* d = StartLine(dest.Left, dy);
  uint8_t* s = source.StartLine(sourceRect.Left, sy);
  for (int line = 0;; ++line) {
    if (source.FlipHorizontal) {
      for (int k = 0; k < w; ++k) {
        const uint8_t v = s[k];
        if (tc < 0 || v != tc) d[w - 1 - k] = v;
      }
    } else if (tc >= 0) {
      for (int k = 0; k < w; ++k)
        if (s[k] != tc) d[k] = s[k];
    } else {
      std::memmove(d, s, static_cast<size_t>(w));
    }
    if (line + 1 >= lines) break;
    d = NextStartLine(d, dest.Left, dy);
    s = source.FlipVertical ? source.PrevStartLine(s, sourceRect.Left, sy) : source.NextStartLine(s, sourceRect.Left, sy);
  }
  source.UnlockSegment(sourceRect.Left, sy);
  UnlockSegment(dest.Left, dy);
  AddDamage(dest);
}

void TKV8ImageData::AddDamage(Rect rect) {
  NormalizeRect(rect);
  AddDamageRect(Damage, rect);
}

Rect TKV8ImageData::SegmentRect(uint8_t index) const {
  if (index >= SegmentCount) return Rect{};
  const uint16_t r = RowsPerSegment();
  const uint16_t n = TKV8Image::SegmentRows(Width, Height, index);
  const uint16_t top = static_cast<uint16_t>(Height - (index * r + n));
  const uint16_t bottom = static_cast<uint16_t>(Height - index * r);
  return Rect{0, top, Width, bottom};
}

void TKV8ImageData::Display(TScreenTarget& dc, Point at, const Rect& rect) {
  if (!PBMInfo) throw KV8Exception("PBMInfo not initialized for Display");
  PBMInfo->bmiHeader.biWidth = Width;
  for (int i = 0; i < SegmentCount && Segments && static_cast<size_t>(i) < Segments->size(); ++i) {
    const Rect seg = SegmentRect(static_cast<uint8_t>(i));
    Rect part;
    if (!IntersectRect(part, rect, seg)) continue;
    const uint16_t w = static_cast<uint16_t>(RectWidth(part));
    const uint16_t h = static_cast<uint16_t>(RectHeight(part));
    PBMInfo->bmiHeader.biHeight = RectHeight(seg);
    PBMInfo->bmiHeader.biSizeImage = static_cast<uint32_t>(LineStride) * static_cast<uint32_t>(RectHeight(seg));
    TKV8ImageSegment& segment = *(*Segments)[static_cast<size_t>(i)];
    uint8_t* bits = segment.Lock();
    try {
      TSegmentTransfer t;
      // Each part goes where it lies relative to the rectangle's top-left corner.
      t.DestX = at.X + (part.Left - rect.Left);
      t.DestY = at.Y + (part.Top - rect.Top);
      t.Width = w;
      t.Height = h;
      t.SourceX = part.Left;
      t.SourceY = seg.Bottom - part.Bottom;
      t.Bits = bits;
      t.Info = PBMInfo;
      dc.TransferSegment(t);
    } catch (...) {
      segment.Unlock();
      throw;
    }
    segment.Unlock();
  }
}

void TKV8ImageData::DisplayDamage(TScreenTarget& dc, Point origin) {
  for (TDamageNode* node = Damage.FirstDamage(); node; node = TDamageList::NextDamage(node))
    Display(dc, Point{origin.X + node->Rect.Left, origin.Y + node->Rect.Top}, node->Rect);
  ClearDamage();
}

}  // namespace orv
