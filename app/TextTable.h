#pragma once
// The texts of one of the program's features, written once in English in a table and looked up
// through Qt's translation under the table's context, so that a translation loaded later
// replaces them. Each table marks its texts with QT_TRANSLATE_NOOP for the translation tools.
#include <QCoreApplication>
#include <QString>
#include <cstddef>

namespace orv {

template <class TId>
struct TTextEntry {
  TId Id;
  const char* Source;
};

// The text of id in the learner's language; empty for an id the table lacks.
template <class TId, std::size_t N>
QString TableText(const char* context, const TTextEntry<TId> (&table)[N], TId id) {
  for (const TTextEntry<TId>& entry : table)
    if (entry.Id == id) return QCoreApplication::translate(context, entry.Source);
  return QString();
}

}  // namespace orv
