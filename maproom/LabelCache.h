#pragma once
// The translated labels' layout kept between starts. It depends only on the names and the map
// (the "nations" and "names" sheets and the tables that place them), so a start that finds the
// layout of the same names over the same map in the cache folder skips the layout. A file is
// read strictly: any damage, or names or a map that differ, and the labels are laid out again
// and the file written anew; a cache that cannot be read or written never stops the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maproom/CountryLabels.h"

namespace orv {

class TKV8ImageData;

// The folder the layouts are kept in, ending in '/'; empty (as at first): none are kept. The
// program keeps the country names of the learner's language there too.
void SetLabelCacheFolder(const std::string& folder);
const std::string& LabelCacheFolder();

// How the last CachedCountryLabels came by its plan.
enum class TLabelCacheUse {
  NoCache,   // no cache folder: laid out
  Read,      // read from the cache
  Written,   // laid out, and the cache file written
  Unwritten  // laid out; the cache file could not be written
};

// PlanCountryLabels(names, LabelGroundFrom(nations, namesSheet, mapWidth, mapHeight)), from the
// cache folder when a file there holds it.
TLabelPlan CachedCountryLabels(const std::vector<std::string>& names, TKV8ImageData& nations, TKV8ImageData& namesSheet,
                               int mapWidth, int mapHeight, TLabelCacheUse* use = nullptr);

// A digest of everything the layout reads besides the names: both sheets' pixels, the map size,
// the tables and the layout rules' version.
uint64_t LabelMapDigest(TKV8ImageData& nations, TKV8ImageData& namesSheet, int mapWidth, int mapHeight);

// The cache file of those names over that map: LabelCacheFolder() + "labels-<hash>.bin".
std::string LabelCacheFile(const std::vector<std::string>& names, uint64_t mapDigest);

// The file's bytes: the names and map digest it was laid out for, the plan, a checksum.
std::vector<uint8_t> EncodeLabelPlan(const TLabelPlan& plan, const std::vector<std::string>& names, uint64_t mapDigest);
// The plan in those bytes, or nothing when they are damaged in any way or were written for other
// names, another map digest, or labels that would not lie on a map of that size.
std::optional<TLabelPlan> DecodeLabelPlan(const std::vector<uint8_t>& bytes, const std::vector<std::string>& names,
                                          uint64_t mapDigest, int mapWidth, int mapHeight);

}  // namespace orv
