#pragma once
// The country names of a language and the order the list shows them in, kept between starts.
// Finding them reads iso-codes' list and catalogue, ICU's region names and the language's
// collation, which costs a start in another language than English more than the rest of its
// list. They change only when those packages do, so a start that finds a file made from the same
// sources in the cache folder takes the names and the order from it. A file is read strictly: any
// damage, or sources that differ, and the names are found again and the file written anew; a
// cache that cannot be read or written never stops the program.
//
// File: <cache folder>/names-<language>.txt, UTF-8 lines:
//   orvanto country names 1
//   language <language>
//   sources <what the names were made from: the files' sizes and times, ICU's and Qt's versions,
//            and the version of the rules that choose among them>
//   <39 names, by list index>
//   order <the 39 list indexes in the order the list shows them, separated by spaces>
//   check <FNV-1a of every byte before this line, 16 hex digits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/IsoCountryNames.h"

namespace orv {

struct TLocalNames {
  std::vector<std::string> Names;  // by list index
  std::vector<int> Order;          // the list indexes in the list's order
  bool operator==(const TLocalNames&) const = default;
};

// How the last CachedLocalNames came by its names.
enum class TNamesCacheUse { NoCache, Read, Written, Unwritten };

// What the names of the language are made from; a change in any of it makes a kept file stale.
std::string NamesSources(const std::string& language, const TIsoCodes& isoCodes = {});

// The cache file of the language in the folder (ending in '/'); empty when the language's code
// is no plain code (letters, '_' and '-') or there is no folder.
std::string NamesCacheFile(const std::string& folder, const std::string& language);

std::string EncodeLocalNames(const TLocalNames& names, const std::string& language, const std::string& sources);
// The names and order in the text, or nothing when it is damaged in any way, was written for
// another language or other sources, or holds no whole list.
std::optional<TLocalNames> DecodeLocalNames(const std::string& text, const std::string& language,
                                            const std::string& sources);

// make()'s names and order for the language, from the folder's file when it holds them for the
// same sources; else made, and the file written. An empty folder keeps nothing.
TLocalNames CachedLocalNames(const std::string& folder, const std::string& language, const std::string& sources,
                             const std::function<TLocalNames()>& make, TNamesCacheUse* use = nullptr);

}  // namespace orv
