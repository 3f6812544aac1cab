#pragma once
// The results as the teacher gets them, in the learner's language: from the window's export
// (this session's answers or the whole history) and from the command line, where
// "orvanto --export-results FILE" writes the whole history without opening a window.
#include <functional>
#include <string>
#include <vector>

#include "learning/Results.h"

namespace orv {

// The table's words in the language installed now; countries named by countryName.
TResultWords LocalResultWords(std::function<std::string(int listIndex)> countryName);

// Writes the CSV text to the file, or to standard output for "-". Throws FileException naming
// the file (or "standard output") and the problem.
void WriteResults(const std::string& fileName, const std::string& csv);

// "orvanto --export-results FILE": needs a QCoreApplication, no display. Reads the settings, the
// learner's language and the history in the user's data folder, and writes the whole history.
// Problems go to standard error as one line naming the file; returns the exit code (0 written).
int ExportResultsCommand(const std::string& fileName);

// The history file of the user's data folder ("history.jsonl" beside "progress.json").
std::string DefaultHistoryFile();

}  // namespace orv
