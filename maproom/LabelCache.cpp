/*
 * Keeps laid-out label plans in files named by a hash of the names and of a digest of the map.
 * CachedCountryLabels computes that digest, decodes a matching file if one exists, and otherwise
 * lays the labels out and writes them with EncodeLabelPlan. DecodeLabelPlan checks the trailing
 * checksum, then every field against the names, the digest and the map size. The folder is
 * process-wide state; while it is empty, nothing is read or written.
 */
#include "maproom/LabelCache.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "foundation/Stream.h"
#include "maproom/MapTables.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

// Raised whenever the rules that lay out the labels (CountryLabels, LabelLines, LabelText, the
// pixel font) change what they make, so that layouts kept by an older program are not used.
constexpr uint32_t kLayoutVersion = 1;
constexpr char kMagic[8] = {'O', 'V', 'L', 'A', 'B', 'E', 'L', 'S'};

// A 64-bit hash fed eight bytes at a time (the map's sheets pass through it at every start).
class THash {
 public:
  // Whole eight-byte words are mixed as they come. The last 0..7 bytes are packed into one word
  // led by their count, with the top bit set, so trailing zero bytes still change what is mixed.
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      Mix(word);
    }
    uint64_t tail = size;
    for (size_t i = 0; i < size; ++i) tail = (tail << 8) | p[i];
    Mix(tail ^ 0x8000000000000000ull);
  }
  void Number(uint64_t v) { Mix(v); }
  void Text(const std::string& s) { Bytes(s.data(), s.size()); }
  // A final shift-xor and multiply round spreads the state's bits over the result; the state
  // itself is left as it was.
  uint64_t Value() const {
    uint64_t h = State;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
  }

 private:
  // The word is scaled by an odd constant before it is xored in, and the state is then rotated and
  // multiplied, so the order of the words matters.
  void Mix(uint64_t word) {
    State ^= word * 0x9e3779b97f4a7c15ull;
    State = ((State << 31) | (State >> 33)) * 0xbf58476d1ce4e5b9ull;
  }
  uint64_t State = 0x6a09e667f3bcc908ull;
};

// Each row gives exactly Width bytes from StartLine. The transparent colour is masked to 32 bits,
// so -1 is fed as 0xffffffff.
void HashSheet(THash& hash, TKV8ImageData& sheet) {
  hash.Number(sheet.Width);
  hash.Number(sheet.Height);
  hash.Number(static_cast<uint64_t>(sheet.TransparentColor()) & 0xffffffffu);
  for (int y = 0; y < sheet.Height; ++y) hash.Bytes(sheet.StartLine(0, y), sheet.Width);
}

// The count and each name's length are fed as well, so {"AB","C"} and {"A","BC"} feed different
// words.
uint64_t NamesHash(const std::vector<std::string>& names) {
  THash hash;
  hash.Number(names.size());
  for (const std::string& name : names) {
    hash.Number(name.size());
    hash.Text(name);
  }
  return hash.Value();
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads the file's fields; any read past the end fails the whole file.
class TReader {
 public:
  TReader(const uint8_t* data, size_t size) : Data(data), Size(size) {}
  bool Get32(uint32_t& v) {
    if (Size - Pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Data[Pos + i]) << (8 * i);
    Pos += 4;
    return true;
  }
  bool Get64(uint64_t& v) {
    uint32_t low = 0, high = 0;
    if (!Get32(low) || !Get32(high)) return false;
    v = (static_cast<uint64_t>(high) << 32) | low;
    return true;
  }
  // The four bytes are read as a signed value, so a negative place written through Put32 comes
  // back negative; a value outside least..most fails.
  bool GetInt(int& v, int least, int most) {
    uint32_t u = 0;
    if (!Get32(u)) return false;
    const auto s = static_cast<int32_t>(u);
    if (s < least || s > most) return false;
    v = s;
    return true;
  }
  bool Same(const void* expected, size_t size) {
    if (Size - Pos < size || std::memcmp(Data + Pos, expected, size) != 0) return false;
    Pos += size;
    return true;
  }
  bool AtEnd() const { return Pos == Size; }

 private:
  const uint8_t* Data;
  size_t Size;
  size_t Pos = 0;
};

}  // namespace

namespace {
std::string& CacheFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void SetLabelCacheFolder(const std::string& folder) {
  // Adds the '/' that file names are appended to: "cache" becomes "cache/", while "" stays empty
  // and so turns caching off.
  CacheFolder() = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

const std::string& LabelCacheFolder() { return CacheFolder(); }

// A change to either sheet, the map size, a placing table, the English names or kLayoutVersion
// gives a new digest and so a new file name.
uint64_t LabelMapDigest(TKV8ImageData& nations, TKV8ImageData& namesSheet, int mapWidth, int mapHeight) {
  THash hash;
  hash.Number(kLayoutVersion);
  hash.Number(static_cast<uint32_t>(mapWidth));
  hash.Number(static_cast<uint32_t>(mapHeight));
  HashSheet(hash, nations);
  HashSheet(hash, namesSheet);
  hash.Bytes(NationMapPos, sizeof NationMapPos);
  hash.Bytes(NationSpriteRect, sizeof NationSpriteRect);
  hash.Bytes(NationColour, sizeof NationColour);
  hash.Bytes(NationListIndex.data(), NationListIndex.size() * sizeof NationListIndex[0]);
  hash.Bytes(LabelPos, sizeof LabelPos);
  hash.Bytes(LabelRect, sizeof LabelRect);
  for (const char* name : CountryNames) hash.Text(name);
  return hash.Value();
}

// The hash only names the file. DecodeLabelPlan still compares the names and digest stored inside,
// so two inputs whose hashes meet never share a plan.
std::string LabelCacheFile(const std::vector<std::string>& names, uint64_t mapDigest) {
  THash hash;
  hash.Number(NamesHash(names));
  hash.Number(mapDigest);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return LabelCacheFolder() + "labels-" + hex + ".bin";
}

// The file holds the magic, the version, the digest, the name count, and each name as its length
// and bytes, then LabelCount. Each label follows as a 0/1 flag and, when 1, its place, width,
// height, ink count and points, all 32-bit little-endian. A 64-bit THash of all the preceding
// bytes ends the file.
std::vector<uint8_t> EncodeLabelPlan(const TLabelPlan& plan, const std::vector<std::string>& names, uint64_t mapDigest) {
  std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
  Put32(out, kLayoutVersion);
  Put64(out, mapDigest);
  Put32(out, static_cast<uint32_t>(names.size()));
  for (const std::string& name : names) {
    Put32(out, static_cast<uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
  }
  Put32(out, LabelCount);
  for (const auto& label : plan.Labels) {
    Put32(out, label ? 1 : 0);
    if (!label) continue;
    Put32(out, static_cast<uint32_t>(label->Place.X));
    Put32(out, static_cast<uint32_t>(label->Place.Y));
    Put32(out, static_cast<uint32_t>(label->Width));
    Put32(out, static_cast<uint32_t>(label->Height));
    Put32(out, static_cast<uint32_t>(label->Ink.size()));
    for (const Point& p : label->Ink) {
      Put32(out, static_cast<uint32_t>(p.X));
      Put32(out, static_cast<uint32_t>(p.Y));
    }
  }
  THash check;
  check.Bytes(out.data(), out.size());
  Put64(out, check.Value());
  return out;
}

std::optional<TLabelPlan> DecodeLabelPlan(const std::vector<uint8_t>& bytes, const std::vector<std::string>& names,
                                          uint64_t mapDigest, int mapWidth, int mapHeight) {
  if (bytes.size() < 8 || mapWidth <= 0 || mapHeight <= 0) return std::nullopt;
  const size_t body = bytes.size() - 8;
  THash check;
  check.Bytes(bytes.data(), body);
  // The checksum is tested before any field is read, so a damaged file is refused as a whole.
  TReader sum(bytes.data() + body, 8);
  uint64_t stored = 0;
  if (!sum.Get64(stored) || stored != check.Value()) return std::nullopt;

  TReader in(bytes.data(), body);
  uint32_t version = 0, count = 0;
  uint64_t digest = 0;
  if (!in.Same(kMagic, sizeof kMagic) || !in.Get32(version) || version != kLayoutVersion || !in.Get64(digest) ||
      digest != mapDigest || !in.Get32(count) || count != names.size())
    return std::nullopt;
  for (const std::string& name : names) {
    uint32_t size = 0;
    if (!in.Get32(size) || size != name.size() || !in.Same(name.data(), name.size())) return std::nullopt;
  }
  if (!in.Get32(count) || count != LabelCount) return std::nullopt;
  TLabelPlan plan;
  for (auto& label : plan.Labels) {
    int present = 0;
    if (!in.GetInt(present, 0, 1)) return std::nullopt;
    if (!present) continue;
    TLabelDrawing drawing;
    int inkCount = 0;
    // The place may lie left of or above the map by up to the map's size less one, since only the
    // ink must lie on the map. A block holds at least one ink pixel and at most its area.
    if (!in.GetInt(drawing.Place.X, 1 - mapWidth, mapWidth - 1) || !in.GetInt(drawing.Place.Y, 1 - mapHeight, mapHeight - 1) ||
        !in.GetInt(drawing.Width, 1, mapWidth) || !in.GetInt(drawing.Height, 1, mapHeight) ||
        !in.GetInt(inkCount, 1, drawing.Width * drawing.Height))
      return std::nullopt;
    drawing.Ink.resize(static_cast<size_t>(inkCount));
    for (Point& p : drawing.Ink) {
      if (!in.GetInt(p.X, 0, drawing.Width - 1) || !in.GetInt(p.Y, 0, drawing.Height - 1)) return std::nullopt;
      // Every letter lies on the map.
      const Point m = PointAdd(p, drawing.Place);
      if (m.X < 0 || m.Y < 0 || m.X >= mapWidth || m.Y >= mapHeight) return std::nullopt;
    }
    label = std::move(drawing);
  }
  // Leftover bytes after the last label also refuse the file.
  if (!in.AtEnd()) return std::nullopt;
  return plan;
}

TLabelPlan CachedCountryLabels(const std::vector<std::string>& names, TKV8ImageData& nations, TKV8ImageData& namesSheet,
                               int mapWidth, int mapHeight, TLabelCacheUse* use) {
  // The layout runs only when called, so a cache hit never builds the label ground.
  const auto laidOut = [&] { return PlanCountryLabels(names, LabelGroundFrom(nations, namesSheet, mapWidth, mapHeight)); };
  if (LabelCacheFolder().empty()) {
    if (use) *use = TLabelCacheUse::NoCache;
    return laidOut();
  }
  // Both sheets are hashed on every call, hit or miss, since the digest names the file.
  const uint64_t digest = LabelMapDigest(nations, namesSheet, mapWidth, mapHeight);
  const std::string file = LabelCacheFile(names, digest);
  try {
    if (FileExists(file)) {
      if (std::optional<TLabelPlan> kept = DecodeLabelPlan(ReadWholeFile(file), names, digest, mapWidth, mapHeight)) {
        if (use) *use = TLabelCacheUse::Read;
        return std::move(*kept);
      }
    }
  } catch (const std::exception&) {
    // An unreadable file is laid out again and written anew, as a damaged one is.
  }
  TLabelPlan plan = laidOut();
  TLabelCacheUse how = TLabelCacheUse::Written;
  try {
    std::error_code error;
    // A failure to make the folder is ignored here. If the write then throws, the plan is still
    // returned and reported as Unwritten.
    std::filesystem::create_directories(LabelCacheFolder(), error);
    WriteWholeFile(file, EncodeLabelPlan(plan, names, digest));
  } catch (const std::exception&) {
    how = TLabelCacheUse::Unwritten;
  }
  if (use) *use = how;
  return plan;
}

}  // namespace orv
