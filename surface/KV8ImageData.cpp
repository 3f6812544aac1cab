#include "surface/KV8ImageData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "foundation/Exceptions.h"

namespace orv {

namespace {

// The damage of a masked draw: each line's span from its first changed pixel to its last,
// joined into bands of lines while a band's rectangle stays close to the spans it holds (a
// quarter more, and a few pixels), so that a thin or slanting shape does not send its whole
// rectangle to the screen, nor a line at a time.
class TBandDamage {
 public:
  explicit TBandDamage(TKV8ImageData& surface) : Surface(surface) {}
  ~TBandDamage() = default;
  TBandDamage(const TBandDamage&) = delete;
  TBandDamage& operator=(const TBandDamage&) = delete;

  // The span left .. right - 1 of line y; lines come in order, from the top.
  void Add(int y, int left, int right) {
    if (Open && y == Band.Bottom) {
      const Rect joined{IMin(Band.Left, left), Band.Top, IMax(Band.Right, right), y + 1};
      const int64_t spans = Spans + (right - left);
      if (int64_t{RectWidth(joined)} * RectHeight(joined) <= spans + spans / 4 + kSlack) {
        Band = joined;
        Spans = spans;
        return;
      }
    }
    Flush();
    Open = true;
    Band = Rect{left, y, right, y + 1};
    Spans = right - left;
  }
  // Records the band being gathered.
  void Flush() {
    if (Open) Surface.AddDamage(Band);
    Open = false;
  }

 private:
  static constexpr int64_t kSlack = 64;
  TKV8ImageData& Surface;
  bool Open = false;
  Rect Band;
  int64_t Spans = 0;
};

bool Overlap(const uint8_t* a, const uint8_t* b, size_t count) { return a < b + count && b < a + count; }

// to[k] := from[k] for every k < count where from[k] is not skip. Lines that do not overlap are
// done many bytes at a time: each byte is chosen without a branch.
void CopyUnless(uint8_t* to, const uint8_t* from, uint8_t skip, size_t count) {
  if (Overlap(to, from, count)) {
    for (size_t k = 0; k < count; ++k)
      if (from[k] != skip) to[k] = from[k];
    return;
  }
  uint8_t* __restrict out = to;
  const uint8_t* __restrict in = from;
  for (size_t k = 0; k < count; ++k) {
    const auto take = static_cast<uint8_t>(-static_cast<int>(in[k] != skip));
    out[k] = static_cast<uint8_t>((in[k] & take) | (out[k] & ~take));
  }
}

// to[k] := from[k] for every k < count where mask[k] is index; the same way.
void CopyWhere(uint8_t* to, const uint8_t* from, const uint8_t* mask, uint8_t index, size_t count) {
  if (Overlap(to, from, count) || Overlap(to, mask, count)) {
    for (size_t k = 0; k < count; ++k)
      if (mask[k] == index) to[k] = from[k];
    return;
  }
  uint8_t* __restrict out = to;
  const uint8_t* __restrict in = from;
  const uint8_t* __restrict where = mask;
  for (size_t k = 0; k < count; ++k) {
    const auto take = static_cast<uint8_t>(-static_cast<int>(where[k] == index));
    out[k] = static_cast<uint8_t>((in[k] & take) | (out[k] & ~take));
  }
}

}  // namespace

TKV8ImageData::TKV8ImageData() = default;

TKV8ImageData::~TKV8ImageData() = default;

void TKV8ImageData::Setup(uint16_t width, uint16_t height, uint8_t segmentCount, TSegmentSource* segments,
                          uint8_t transparentIndex, bool hasTransparent, TBitmapInfo* pbmInfo) {
  Width = width;
  Height = height;
  SegmentCount = segmentCount;
  Segments = segments;
  TransparentIndex = transparentIndex;
  HasTransparent = hasTransparent;
  PBMInfo = pbmInfo;
  LineStride = TSegmentLayout::LineStride(width);
  SegmentLines = TSegmentLayout::SegmentRows(width, height, 0);
  // Picture line y is stored line s = height - 1 - y: segment s div R, line s mod R of it.
  LinePlaces.assign(height, TLinePlace{0, kNoSegment});
  if (SegmentLines > 0)
    for (int y = 0; y < height; ++y) {
      const int stored = height - 1 - y;
      LinePlaces[static_cast<size_t>(y)] =
          TLinePlace{static_cast<uint32_t>(LineStride) * static_cast<uint32_t>(stored % SegmentLines),
                     static_cast<uint16_t>(stored / SegmentLines)};
    }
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

TSurfaceSegment* TKV8ImageData::SegmentForLine(int y) const {
  if (!Segments || y < 0 || static_cast<size_t>(y) >= LinePlaces.size()) return nullptr;
  const size_t k = LinePlaces[static_cast<size_t>(y)].Segment;
  if (k >= SegmentCount) return nullptr;
  return Segments->SegmentAt(k);
}

uint8_t* TKV8ImageData::StartLine(int x, int y) {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw KV8Exception("StartLine: co-ordinates outside drawing area");
  uint8_t* base = nullptr;
  try {
    TSurfaceSegment* seg = SegmentForLine(y);
    if (!seg) throw KV8Exception("no segment");
    base = seg->Lock();
  } catch (...) {
    throw KV8Exception("StartLine: Lock failed");
  }
  if (!base) throw KV8Exception("StartLine: Lock failed");
  return base + LinePlaces[static_cast<size_t>(y)].Offset + static_cast<size_t>(x);
}

uint8_t* TKV8ImageData::StepUp(int x, int& y) {
  --y;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("PrevStartLine: co-ordinates outside drawing area");
  // Within one segment PrevStartLine has stepped already: here line y + 1, when there is one,
  // lies in another segment.
  if (y + 1 < Height) UnlockSegment(x, y + 1);
  return StartLine(x, y);
}

uint8_t* TKV8ImageData::StepDown(int x, int& y) {
  ++y;
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("NextStartLine: co-ordinates outside drawing area");
  // As in StepUp: line y - 1, when there is one, lies in another segment.
  if (y >= 1) UnlockSegment(x, y - 1);
  return StartLine(x, y);
}

void TKV8ImageData::UnlockSegment(int x, int y) {
  if (x < 0 || y < 0 || x >= Width || y >= Height)
    throw KV8Exception("UnlockSegment: co-ordinates outside drawing area");
  try {
    TSurfaceSegment* seg = SegmentForLine(y);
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

bool TKV8ImageData::ClipCopy(Point at, Rect& sourceRect, const TKV8ImageData& source, bool flipHorizontal,
                             bool flipVertical, const Rect& clip, Rect& dest) {
  // In 64 bits: a destination near either end of int would overflow once the rectangle's size is
  // added to it or its negative corner taken off.
  int64_t atX = at.X, atY = at.Y;
  if (sourceRect.Left < 0) {
    atX -= sourceRect.Left;
    sourceRect.Left = 0;
  }
  if (sourceRect.Top < 0) {
    atY -= sourceRect.Top;
    sourceRect.Top = 0;
  }
  source.NormalizeRect(sourceRect);
  const int64_t left = std::max<int64_t>(atX, clip.Left), top = std::max<int64_t>(atY, clip.Top);
  const int64_t right = std::min<int64_t>(atX + RectWidth(sourceRect), clip.Right);
  const int64_t bottom = std::min<int64_t>(atY + RectHeight(sourceRect), clip.Bottom);
  if (left >= right || top >= bottom) return false;
  // Inside clip now, so every co-ordinate fits an int again, as do the offsets into the source.
  dest = Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  const int skipX = static_cast<int>(left - atX), skipY = static_cast<int>(top - atY);
  if (flipHorizontal) {
    sourceRect.Right -= skipX;
    sourceRect.Left = sourceRect.Right - RectWidth(dest);
  } else {
    sourceRect.Left += skipX;
    sourceRect.Right = sourceRect.Left + RectWidth(dest);
  }
  if (flipVertical) {
    sourceRect.Bottom -= skipY;
    sourceRect.Top = sourceRect.Bottom - RectHeight(dest);
  } else {
    sourceRect.Top += skipY;
    sourceRect.Bottom = sourceRect.Top + RectHeight(dest);
  }
  return !IsRectEmpty(sourceRect);
}

void TKV8ImageData::Draw(Point at, TKV8ImageData& source, Rect sourceRect) {
  const int tc = source.TransparentColor();
  Rect dest;
  if (!ClipCopy(at, sourceRect, source, source.FlipHorizontal, source.FlipVertical, ClipRect, dest)) return;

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
      CopyUnless(d, s, static_cast<uint8_t>(tc), static_cast<size_t>(w));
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

void TKV8ImageData::DrawMasked(Point at, TKV8ImageData& source, Rect sourceRect, TKV8ImageData& mask, Point maskAt,
                               uint8_t maskIndex) {
  // Only destination points whose mask point lies inside the mask are drawn.
  const Point toMask = PointSub(maskAt, at);
  Rect clip;
  if (!IntersectRect(clip, ClipRect, RectAdd(mask.GetBounds(), PointSub(Point{}, toMask)))) return;
  Rect dest;
  if (!ClipCopy(at, sourceRect, source, source.FlipHorizontal, source.FlipVertical, clip, dest)) return;

  const int w = RectWidth(dest);
  const int lines = RectHeight(dest);
  const int mx = dest.Left + toMask.X;
  int my = dest.Top + toMask.Y;
  int dy = dest.Top;
  int sy = source.FlipVertical ? sourceRect.Bottom - 1 : sourceRect.Top;
  uint8_t* d = StartLine(dest.Left, dy);
  uint8_t* s = source.StartLine(sourceRect.Left, sy);
  uint8_t* m = mask.StartLine(mx, my);
  // The columns between a line's first and last match are all that can change there.
  TBandDamage damage(*this);
  for (int line = 0;; ++line) {
    // Only the columns from the first match to the last are visited, many at a time.
    if (const auto* first = static_cast<const uint8_t*>(std::memchr(m, maskIndex, static_cast<size_t>(w)))) {
      const auto* last = static_cast<const uint8_t*>(memrchr(m, maskIndex, static_cast<size_t>(w)));
      const int from = static_cast<int>(first - m);
      const int to = static_cast<int>(last - m) + 1;
      if (source.FlipHorizontal) {
        for (int k = from; k < to; ++k)
          if (m[k] == maskIndex) d[k] = s[w - 1 - k];
      } else {
        CopyWhere(d + from, s + from, m + from, maskIndex, static_cast<size_t>(to - from));
      }
      damage.Add(dy, dest.Left + from, dest.Left + to);
    }
    if (line + 1 >= lines) break;
    d = NextStartLine(d, dest.Left, dy);
    s = source.FlipVertical ? source.PrevStartLine(s, sourceRect.Left, sy) : source.NextStartLine(s, sourceRect.Left, sy);
    m = mask.NextStartLine(m, mx, my);
  }
  mask.UnlockSegment(mx, my);
  source.UnlockSegment(sourceRect.Left, sy);
  UnlockSegment(dest.Left, dy);
  damage.Flush();
}

void TKV8ImageData::MoveRect(Rect sourceRect, Point at) {
  Rect dest;
  if (!ClipCopy(at, sourceRect, *this, false, false, ClipRect, dest)) return;
  const Point delta{dest.Left - sourceRect.Left, dest.Top - sourceRect.Top};
  if (delta == Point{}) return;

  // Each segment the move reaches is locked once; its lines are then found from the geometry.
  const int top = IMin(dest.Top, sourceRect.Top);
  const int bottom = IMax(dest.Bottom, sourceRect.Bottom);
  std::array<uint8_t*, 256> segmentBase;
  for (int y = top; y < bottom; ++y)
    if (y == top || !SameSegment(y, y - 1)) {
      const TLinePlace& place = LinePlaces[static_cast<size_t>(y)];
      segmentBase[place.Segment] = StartLine(0, y) - place.Offset;
    }
  const auto lineAt = [&](int x, int y) {
    const TLinePlace& place = LinePlaces[static_cast<size_t>(y)];
    return segmentBase[place.Segment] + place.Offset + x;
  };
  // Moving down the picture, the lowest line goes first, so that no line is overwritten before
  // it has moved; memmove takes care of the overlap within a line.
  const size_t w = static_cast<size_t>(RectWidth(dest));
  const int lines = RectHeight(dest);
  for (int i = 0; i < lines; ++i) {
    const int k = delta.Y > 0 ? lines - 1 - i : i;
    std::memmove(lineAt(dest.Left, dest.Top + k), lineAt(sourceRect.Left, sourceRect.Top + k), w);
  }
  UnlockLines(top, bottom);

  // As a scroll the screen moves what it shows and is sent only the uncovered strips.
  const Rect area = UnionRect(sourceRect, dest);
  const int64_t moved = int64_t{RectWidth(dest)} * lines;
  const int64_t uncovered = int64_t{RectWidth(area)} * RectHeight(area) - moved;
  if (uncovered < moved)
    AddDamageScroll(Damage, area, delta);
  else
    AddDamage(dest);
}

void TKV8ImageData::UnlockLines(int top, int bottom) {
  top = IMax(top, 0);
  bottom = IMin(bottom, Height);
  for (int y = top; y < bottom; ++y)
    if (y == top || !SameSegment(y, y - 1))
      if (TSurfaceSegment* seg = SegmentForLine(y)) seg->Unlock();
}

void TKV8ImageData::AddDamage(Rect rect) {
  NormalizeRect(rect);
  AddDamageRect(Damage, rect);
}

void TKV8ImageData::AddExposed(Rect rect) {
  NormalizeRect(rect);
  AddExposedRect(Damage, rect);
}

Rect TKV8ImageData::SegmentRect(uint8_t index) const {
  if (index >= SegmentCount) return Rect{};
  const uint16_t r = SegmentLines;
  // Every segment holds r lines but the last, which holds what is left (none past it).
  const auto n = static_cast<uint16_t>(std::clamp(Height - index * r, 0, int{r}));
  const uint16_t top = static_cast<uint16_t>(Height - (index * r + n));
  const uint16_t bottom = static_cast<uint16_t>(Height - index * r);
  return Rect{0, top, Width, bottom};
}

void TKV8ImageData::RequireBitmapInfo() const {
  if (!PBMInfo) throw KV8Exception("PBMInfo not initialized for Display");
}

void TKV8ImageData::Display(TScreenTarget& dc, Point at, const Rect& rect) {
  RequireBitmapInfo();
  PBMInfo->bmiHeader.biWidth = Width;
  for (int i = 0; i < SegmentCount && Segments && static_cast<size_t>(i) < Segments->SegmentsHeld(); ++i) {
    const Rect seg = SegmentRect(static_cast<uint8_t>(i));
    Rect part;
    if (!IntersectRect(part, rect, seg)) continue;
    const uint16_t w = static_cast<uint16_t>(RectWidth(part));
    const uint16_t h = static_cast<uint16_t>(RectHeight(part));
    PBMInfo->bmiHeader.biHeight = RectHeight(seg);
    PBMInfo->bmiHeader.biSizeImage = static_cast<uint32_t>(LineStride) * static_cast<uint32_t>(RectHeight(seg));
    TSurfaceSegment& segment = *Segments->SegmentAt(static_cast<size_t>(i));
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
  RequireBitmapInfo();
  if (Damage.ScrollPending) {
    // The screen moves what it shows first; the entries are in the co-ordinates after it.
    const TPendingScroll& scroll = Damage.Scroll;
    dc.ScrollArea(RectAdd(scroll.Area, origin), scroll.Delta.X, scroll.Delta.Y);
    Damage.ScrollPending = false;
  }
  for (TDamageNode* node = Damage.FirstDamage(); node; node = TDamageList::NextDamage(node))
    Display(dc, Point{origin.X + node->Rect.Left, origin.Y + node->Rect.Top}, node->Rect);
  ClearDamage();
}

}  // namespace orv
