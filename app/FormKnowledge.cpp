// The main window's teaching tools for what the learner knows and has answered: the map of what
// they know with its legend, the answer history's problems told once, and the export of the
// results, this session's or every answer of the history.
#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <exception>

#include "app/FormMain.h"
#include "app/FormTeaching.h"
#include "app/Globals.h"
#include "app/KnowledgeLegend.h"
#include "app/KnowledgeTexts.h"
#include "app/ResultsExport.h"
#include "app/TeachTexts.h"
#include "app/TextArgs.h"
#include "engine/World.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "images/KV8Library.h"
#include "maproom/MapTables.h"
#include "maproom/MapTeaching.h"
#include "app/Startup.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtView.h"

namespace orv {

namespace {

// Returns false for this session's answers, true for all answers, and no value for Cancel or a box
// closed any other way. Enter picks this session, the default button.
std::optional<bool> AskExportEverythingWithBox(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(ApplicationTitle), KnowledgeQText(TKnowledgeText::ExportWhich),
                  QMessageBox::Cancel, parent);
  QPushButton* session = box.addButton(KnowledgeQText(TKnowledgeText::ExportThisSession), QMessageBox::AcceptRole);
  QPushButton* everything = box.addButton(KnowledgeQText(TKnowledgeText::ExportEverything), QMessageBox::AcceptRole);
  box.setDefaultButton(session);
  box.exec();
  if (box.clickedButton() == session) return false;
  if (box.clickedButton() == everything) return true;
  return std::nullopt;
}

}  // namespace

void TFormTeaching::BuildKnowledgeMenu(QMenu* quiz) {
  // A box-based question is installed only when the services bring none, so a question put there
  // beforehand is kept.
  if (!Services.AskExportEverything) Services.AskExportEverything = [this] { return AskExportEverythingWithBox(&Form); };
  actShowKnown = quiz->addAction(KnowledgeQText(TKnowledgeText::MenuShowKnown));
  actShowKnown->setObjectName(QStringLiteral("actShowKnown"));
  actShowKnown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  // Added to the form as well, the shortcut works while the Quiz menu is closed, as long as the
  // window is active.
  actShowKnown->setShortcutContext(Qt::WindowShortcut);
  actShowKnown->setCheckable(true);
  Form.addAction(actShowKnown);
  // toggled fires for the code's own setChecked calls too, so unchecking anywhere also ends the
  // map and hides the legend.
  connect(actShowKnown, &QAction::toggled, this, [this](bool on) { SetShowKnown(on); });
}

void TFormTeaching::SetShowKnown(bool on) {
  TMapTeaching* map = CurrentMapTeaching();
  // Unchecking here emits toggled(false) and re-enters this method, which finds no map and hides
  // the legend.
  if (on && !map) {
    actShowKnown->setChecked(false);
    return;
  }
  if (!on) {
    if (map) map->EndMastery();
    if (pnlKnown) pnlKnown->hide();
    return;
  }
  ShowKnown(*map);
}

// Each country's box for the current practice kind colours the map. The legend is created on first
// use over the frame's paint box; with no paint box the map still shows the boxes but no legend
// appears.
void TFormTeaching::ShowKnown(TMapTeaching& map) {
  const TQuizKind kind = static_cast<TQuizKind>(PracticeMode());
  std::vector<int> boxes(CountryCount);
  for (int country = 0; country < CountryCount; ++country)
    boxes[static_cast<size_t>(country)] = Record->Progress().Card(kind, country).Box;
  map.ShowMastery(boxes);

  if (!pnlKnown) {
    QWidget* view = Form.pnlFrame->PaintBox();
    if (!view) return;
    pnlKnown = new TKnowledgeLegend(view);
  }
  // Row 0 is never asked, row 1 the first box, rows 2 up to MasteryBoxCount − 1 are numbered, and
  // row MasteryBoxCount is the last box; with a MasteryBoxCount of 5, rows 2, 3 and 4 read as
  // numbered boxes.
  std::array<QString, TKnowledgeLegend::kRows> texts;
  std::array<QColor, TKnowledgeLegend::kRows> colours;
  texts[0] = KnowledgeQText(TKnowledgeText::LegendNotAsked);
  texts[1] = KnowledgeQText(TKnowledgeText::LegendFirstBox);
  for (int box = 2; box < MasteryBoxCount; ++box)
    texts[static_cast<size_t>(box)] = FillQText(KnowledgeQText(TKnowledgeText::LegendBox), box);
  texts[MasteryBoxCount] = KnowledgeQText(TKnowledgeText::LegendLastBox);
  for (int row = 0; row < TKnowledgeLegend::kRows; ++row) {
    // The colours are the image library's palette entries at the MasteryColour indexes, so the
    // legend matches the colours on the map.
    const TPaletteEntry& entry = ImageLibrary->GetHPal().Entries[MasteryColour[row]];
    colours[static_cast<size_t>(row)] = QColor(entry.Red, entry.Green, entry.Blue);
  }
  const std::string kindName = TeachText(kind == TQuizKind::Identify ? TTeachText::QuizIdentify : TTeachText::QuizFind);
  pnlKnown->SetContent(FillQText(KnowledgeQText(TKnowledgeText::LegendTitle), kindName), texts, colours);
  pnlKnown->show();
  // Raised so the legend stays above the map view it is a child of.
  pnlKnown->raise();
}

void TFormTeaching::RefreshKnown() {
  if (!actShowKnown || !actShowKnown->isChecked()) return;
  TMapTeaching* map = CurrentMapTeaching();
  // A mode change has ended the map of what I know.
  if (!map || !map->MasteryShown()) {
    actShowKnown->setChecked(false);
    return;
  }
  // The answer moved a country to another box.
  ShowKnown(*map);
}

void TFormTeaching::ExportResults() {
  // With no answer in this session yet, only the whole history can be meant.
  const std::optional<bool> everything = Record->Answers().empty() ? true : Services.AskExportEverything();
  if (!everything) return;
  // The suggested name carries the record clock's local date in ISO form (year-month-day), not the
  // system clock's.
  const qint64 now = std::chrono::duration_cast<std::chrono::seconds>(Record->Now().time_since_epoch()).count();
  const std::string suggested = FillText(TeachQText(TTeachText::ExportFileName),
                                         QDateTime::fromSecsSinceEpoch(now).date().toString(Qt::ISODate));
  const std::string fileName = Services.AskExportFile(suggested);
  // An empty name means the file question was cancelled.
  if (fileName.empty()) return;
  try {
    const std::vector<TAnswerRecord> answers = *everything ? Record->EveryAnswer() : Record->Answers();
    // Names are looked up by country index through the form, so the export uses the names shown in
    // the list.
    WriteResults(fileName, ResultsCsv(answers, LocalResultWords([this](int index) { return Form.CountryName(index); })));
  } catch (const std::exception& e) {
    // A failure while gathering or writing the answers is shown in an error box rather than
    // leaving through the menu action.
    Services.Boxes->ErrorOk(FillText(TeachQText(TTeachText::ExportFailed), e.what()));
  }
}

bool TFormTeaching::AnythingToExport() {
  // True with any answer this session or a history file on disk, even an empty one.
  return !Record->Answers().empty() || FileExists(Record->HistoryFileName());
}

void TFormTeaching::TellHistoryLoad() {
  const THistoryLoad& load = Record->HistoryLoad();
  if (load.Problem.empty()) return;
  // A set-aside name chooses the message that tells where the unreadable file was moved; otherwise
  // the message names only the file and the problem.
  if (!load.SetAsideName.empty())
    Services.Boxes->Plain(FillText(KnowledgeQText(TKnowledgeText::HistorySetAside), Record->HistoryFileName(),
                                   load.Problem, load.SetAsideName));
  else
    Services.Boxes->Plain(FillText(KnowledgeQText(TKnowledgeText::HistoryUnreadable), Record->HistoryFileName(), load.Problem));
}

void TFormTeaching::TellHistoryProblem() {
  // A box appears only when the record hands over a problem.
  if (const std::optional<std::string> problem = Record->TakeHistoryProblem())
    Services.Boxes->Plain(FillText(KnowledgeQText(TKnowledgeText::HistoryNotSaved), *problem));
}

}  // namespace orv
