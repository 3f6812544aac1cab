#pragma once
// A translation whose language needs the arguments the other way round: each text of the
// teaching tools, what I know, speech and the main window with places %1 to %N reads
// "[%N] ... [%2] [%1]". Every other text it leaves to the translations installed before it.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <cstring>

namespace orv::test {

class TReversingTranslator final : public QTranslator {
 public:
  TReversingTranslator() { QCoreApplication::installTranslator(this); }
  ~TReversingTranslator() override { QCoreApplication::removeTranslator(this); }
  TReversingTranslator(const TReversingTranslator&) = delete;
  TReversingTranslator& operator=(const TReversingTranslator&) = delete;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!context || !source) return QString();
    bool ours = false;
    for (const char* name : {"Orvanto", "Knowledge", "Speech", "MainWindow"}) ours = ours || std::strcmp(context, name) == 0;
    const QString text = QString::fromUtf8(source);
    int places = 0;
    while (text.contains(QStringLiteral("%") + QString::number(places + 1))) ++places;
    // A null text: no translation here.
    if (!ours || places == 0) return QString();
    QStringList reversed;
    for (int place = places; place >= 1; --place) reversed << QStringLiteral("[%") + QString::number(place) + u']';
    return reversed.join(u' ');
  }
};

}  // namespace orv::test
