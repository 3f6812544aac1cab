#pragma once
// The learner's progress file. It is read once at start and written whole after every answer
// through a temporary file and a rename, so that a program killed at any moment leaves the
// last complete file behind. A file that cannot be read wholly is never overwritten: it is kept
// under another name first, what could be read of it is written at once, and the caller tells
// the learner.
#include <string>

#include "learning/Progress.h"

namespace orv {

struct TProgressLoad {
  enum class TOutcome {
    Fresh,     // there was no file: empty progress
    Read,      // the whole file was read
    SetAside,  // the file was damaged or unreadable: it was renamed to SetAsideName, and what
               // could be read is kept and written back under the file's own name
    Stuck,     // the file could neither be read wholly nor renamed: it is left alone and
               // nothing is saved over it
  };
  TOutcome Outcome = TOutcome::Fresh;
  TProgress Progress;
  // The first fault found (SetAside and Stuck).
  std::string Problem;
  std::string SetAsideName;
};

class TProgressFile {
 public:
  explicit TProgressFile(std::string fileName) : Name(std::move(fileName)) {}

  TProgressLoad Load();
  // Writes the whole file, making its folder when missing; throws FileException naming the
  // file and the problem. Does nothing after a Load that left the file Stuck.
  void Save(const TProgress& progress);

  const std::string& FileName() const { return Name; }
  bool CanSave() const { return SavingAllowed; }
  // The name a damaged file is kept under: the file's name with ".damaged", or ".damaged-2",
  // ".damaged-3", ... when that is taken.
  std::string FreeSetAsideName() const;

 private:
  std::string Name;
  bool SavingAllowed = true;
};

}  // namespace orv
