/*
 * Builds the warnings ovtpack prints for lines that packing changes. It walks the plain text line
 * by line and rebuilds each line's full text, counting dropped bytes and stray carriage returns.
 * It then passes the line's own bytes through the real line reader and record rules, and compares
 * that record with the full text. Each line gets at most one note, its changes joined by "; ".
 */
#include "tools/LineNotes.h"

#include "foundation/Stream.h"
#include "foundation/Text.h"

namespace orv {

namespace {

// The record the writer makes of one line (its bytes without the line feed).
bool RecordOf(const uint8_t* begin, const uint8_t* end, const TLineFilter& filter, std::string& record) {
  // The line is copied with a line feed added, so ReadStreamLine reads it exactly as it would
  // inside the whole file. RecordLine then applies the filter and returns false when no record is
  // made.
  std::vector<uint8_t> bytes(begin, end);
  bytes.push_back('\n');
  TMemoryStream stream(std::move(bytes));
  ReadStreamLine(stream, record);
  return RecordLine(record, filter);
}

}  // namespace

std::vector<std::string> LineNotes(const std::vector<uint8_t>& plain, const TLineFilter& filter) {
  std::vector<std::string> notes;
  const uint8_t* const all = plain.data();
  size_t start = 0;
  // number counts every line, blank ones included, so warnings match the line numbers of the
  // input.
  for (int number = 1; start < plain.size(); ++number) {
    size_t end = start;
    while (end < plain.size() && plain[end] != '\n') ++end;
    const bool ended = end < plain.size();
    // The line's text as it would read with no length limit; a CR before the line feed is the
    // usual line end and no change.
    size_t textEnd = end;
    if (ended && textEnd > start && plain[textEnd - 1] == '\r') --textEnd;
    std::string whole;
    int dropped = 0;
    bool carriageReturn = false;
    for (size_t i = start; i < textEnd; ++i) {
      uint8_t byte = plain[i];
      if (byte == '\r')
        carriageReturn = true;
      else if (KeepLineByte(byte))
        whole += static_cast<char>(byte);
      else
        ++dropped;
    }
    // whole is compared with the record below, so in script mode its size is that of the filtered
    // text. For example, "  hitbox " plus 254 bytes reports 258.
    const bool wanted = FilterLine(whole, filter);

    std::vector<std::string> changes;
    // A trailing piece with no line feed is only reported if the filter would have kept it, so
    // blanks after the last line feed stay silent.
    if (!ended) {
      if (wanted) changes.push_back("left out (no line feed at its end)");
    } else {
      if (dropped > 0)
        changes.push_back(Format("%d %s dropped (control bytes and bytes 127 to 159 are not kept)", dropped,
                                 dropped == 1 ? "byte" : "bytes"));
      if (carriageReturn) changes.push_back("carriage return inside the line (lines that end in CR alone are read as one)");
      std::string record;
      // The record is made from the raw bytes, CR and dropped bytes included, as the reader sees
      // them.
      const bool written = RecordOf(all + start, all + end, filter, record);
      if (wanted && !written)
        changes.push_back(Format("left out, as its text begins after byte 255 (it has %d)", whole.size()));
      else if (wanted && record != whole)
        changes.push_back(Format("cut to %d bytes (it has %d)", record.size(), whole.size()));
    }
    if (!changes.empty()) {
      std::string note = "line " + std::to_string(number) + ": " + changes[0];
      for (size_t i = 1; i < changes.size(); ++i) note += "; " + changes[i];
      notes.push_back(std::move(note));
    }
    // For a line with no line feed, end is plain.size(), so this ends the loop.
    start = end + 1;
  }
  return notes;
}

}  // namespace orv
