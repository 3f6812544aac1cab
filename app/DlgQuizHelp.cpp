/*
 * Builds the fixed-size quiz help dialog: one read-only text browser filled with HTML made of bold
 * headings and paragraphs, whose texts come from RoundQText, and an OK button that accepts. The
 * data folder goes into the files paragraph through its %1 placeholder. Every text is HTML-escaped
 * before it is wrapped, so a <, & or quote in a translation or a folder name is shown as written.
 */
#include "app/DlgQuizHelp.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>

#include "app/Fonts.h"
#include "app/RoundTexts.h"
#include "app/Widgets.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

TDlgQuizHelp::TDlgQuizHelp(const std::string& dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("DlgQuizHelp"));
  setWindowTitle(RoundQText(TRoundText::HelpTitle));
  setFixedSize(480, 500);
  setFont(ArialFont(12));
  UseWindowPalette(this);

  txtHelp = new QTextBrowser(this);
  txtHelp->setObjectName(QStringLiteral("txtHelp"));
  txtHelp->setGeometry(8, 9, 464, 450);
  txtHelp->setFont(ArialFont(12));
  // A clicked link is left alone rather than replacing the help page in the browser.
  txtHelp->setOpenLinks(false);
  txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A long folder name breaks where it must rather than run out of sight.
  txtHelp->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Headings sit close above their paragraph (2 pixels), while each paragraph leaves 6 pixels
  // before the next heading.
  const auto heading = [](TRoundText text) {
    return QStringLiteral("<p style=\"margin-top:6px; margin-bottom:2px\"><b>") + RoundQText(text).toHtmlEscaped() +
           QStringLiteral("</b></p>");
  };
  const auto paragraph = [](const QString& text) {
    return QStringLiteral("<p style=\"margin-top:0px; margin-bottom:6px\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
  };
  QString html = heading(TRoundText::HelpMenuHeading);
  for (const TRoundText text : {TRoundText::HelpModes, TRoundText::HelpPractice, TRoundText::HelpSwitches,
                                TRoundText::HelpSummary})
    html += paragraph(RoundQText(text));
  html += heading(TRoundText::HelpKeyboardHeading) + paragraph(RoundQText(TRoundText::HelpKeyboard));
  // The folder is filled in before paragraph escapes the text, so the folder name is escaped as
  // well.
  html += heading(TRoundText::HelpFilesHeading) +
          paragraph(RoundQText(TRoundText::HelpFiles).arg(ToQString(dataFolder)));
  txtHelp->setHtml(html);

  // The caption comes from the Instructions box's translations, so both help boxes show the same
  // word.
  cmdOK = new QPushButton(QCoreApplication::translate("InstructionsBox", "OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(383, 467, 89, 25);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
}

}  // namespace orv
