#include "learning/ProgressFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "foundation/Exceptions.h"
#include "foundation/Stream.h"

namespace orv {

namespace {
// Anything at all under that name, a dangling link included. A name that cannot even be looked
// up (too long, say) is not taken: the rename to it fails and says why.
bool NameTaken(const std::string& name) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(name, error).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}
}  // namespace

std::string TProgressFile::FreeSetAsideName() const {
  std::string candidate = Name + ".damaged";
  for (int n = 2; NameTaken(candidate); ++n) candidate = Name + ".damaged-" + std::to_string(n);
  return candidate;
}

TProgressLoad TProgressFile::Load() {
  TProgressLoad load;
  if (!NameTaken(Name)) return load;

  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(Name);
    TProgressReading reading = ReadProgressText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    load.Progress = reading.Progress;
    if (reading.Problems.empty()) {
      load.Outcome = TProgressLoad::TOutcome::Read;
      return load;
    }
    load.Problem = reading.Problems.front();
  } catch (const FileException& e) {
    load.Problem = e.what();
  }

  // What could not be read stays on the disk under another name before anything is written.
  load.SetAsideName = FreeSetAsideName();
  if (std::rename(Name.c_str(), load.SetAsideName.c_str()) == 0) {
    load.Outcome = TProgressLoad::TOutcome::SetAside;
    // What was read goes on from here, also for a learner who quits before answering. A write
    // that fails now fails again at the next answer, and the learner is told then.
    try {
      Save(load.Progress);
    } catch (const FileException&) {
    }
  } else {
    load.Outcome = TProgressLoad::TOutcome::Stuck;
    load.Problem += std::string("; it cannot be renamed: ") + std::strerror(errno);
    load.SetAsideName.clear();
    SavingAllowed = false;
  }
  return load;
}

void TProgressFile::Save(const TProgress& progress) {
  if (!SavingAllowed) return;
  const std::filesystem::path folder = std::filesystem::path(Name).parent_path();
  std::error_code error;
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
    // Said for the file the learner knows of. Something other than a folder in the way (a file,
    // a link to a place that is gone) is "File exists" to mkdir: it is no folder.
    const int code = error == std::errc::file_exists ? ENOTDIR : error.value();
    throw FileException("Cannot create file \"" + Name + "\": " + std::strerror(code));
  }
  const std::string text = ProgressText(progress);
  WriteWholeFile(Name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace orv
