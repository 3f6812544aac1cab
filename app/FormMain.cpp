#include "app/FormMain.h"
#include "app/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <exception>

#include "app/CountryList.h"
#include "app/Countries.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/Fonts.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/MapLabels.h"
#include "app/ProgramTexts.h"
#include "app/QuizController.h"
#include "app/QuizView.h"
#include "app/Resources.h"
#include "app/Startup.h"
#include "app/Subjects.h"
#include "app/TextArgs.h"
#include "app/TickAccounting.h"
#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "maproom/MapRoom.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtView.h"
#include "platform/qt/QtWindowActivation.h"

namespace orv {

namespace {

constexpr int kClientWidth = 579;
constexpr int kClientHeight = 408;
constexpr int kTickInterval = 55;
constexpr int kListItemHeight = 14;
// A flag in the list, 4:3.
constexpr int kListFlagHeight = 12;
constexpr int kListFlagWidth = 16;

// A label with the window layouts' settings: font, colour, placement and size.
QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(parent);
  label->setGeometry(left, top, width, height);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

}  // namespace

int CountryOfItem(const QListWidgetItem* item) {
  if (!item) return -1;
  bool ok = false;
  const int index = item->data(kCountryIndexRole).toInt(&ok);
  return ok ? index : -1;
}

void TCountryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  Form->lbxCountriesDrawItem(*painter, index.row(), option.rect, (option.state & QStyle::State_Selected) != 0);
}

QSize TCountryItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight);
}

TFormMain::TFormMain(TServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Services(std::move(services)) {
  if (!Services.TickClock) Services.TickClock = SystemTickCount;
  LayOut();
  QuizView = std::make_unique<TFormQuizView>(lbxCountries, lblInstructions, lblScore);
  QuizView->ListReleased = [this] {
    if (QuizView->ClickPending) DeliverListClick();
  };
  // A name picked reaches the quiz even when it was selected already (in Explore it is shown
  // on the map again).
  QuizView->ListPicked = [this] {
    QuizView->ClickPending = true;
    DeliverListClick();
  };
  Quiz = std::make_unique<TQuizController>(*QuizView);
  FormCreate();
  TTeachingServices teaching = Services.Teaching;
  teaching.Boxes = Services.Boxes;
  Teaching = std::make_unique<TFormTeaching>(*this, std::move(teaching));
}

TFormMain::~TFormMain() { FormDestroy(); }

void TFormMain::LayOut() {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Tollivar Orvanto"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(ArialFont(12));
  UseWindowPalette(this);

  rectShadow = new QWidget(this);
  rectShadow->setObjectName(QStringLiteral("rectShadow"));
  rectShadow->setGeometry(24, 24, 402, 302);
  SetBackground(rectShadow, Qt::black);

  pnlFrame = new TQtViewPanel(this);
  pnlFrame->setObjectName(QStringLiteral("pnlFrame"));
  pnlFrame->setGeometry(12, 12, 402, 302);
  pnlFrame->setFont(TimesFont(11));
  SetBackground(pnlFrame, ClGray());

  lbxCountries = new QListWidget(this);
  lbxCountries->setObjectName(QStringLiteral("lbxCountries"));
  lbxCountries->setGeometry(439, 0, 140, kClientHeight);
  lbxCountries->setFont(ArialFont(11));
  lbxCountries->setUniformItemSizes(true);
  lbxCountries->setSelectionMode(QAbstractItemView::SingleSelection);
  lbxCountries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbxCountries->setItemDelegate(new TCountryItemDelegate(this, lbxCountries));
  lbxCountries->setAccessibleName(QCoreApplication::translate("MainWindow", "Countries"));
  // The quiz hears of the user's selection changes once the list has finished making them (a
  // press moves the current row before it selects the item); the quiz's own are no clicks.
  // One press may change the list several times (focus, current row, selection, and the
  // selection following the pointer while the button is held): the quiz hears it once, when the
  // button is released. The selection, not the current row, is what counts: the list may make a
  // row current without selecting it (keyboard focus), and a later press on that row still
  // selects it, while a Control+press can take the selection away without moving the current row.
  connect(lbxCountries, &QListWidget::itemSelectionChanged, this, [this] {
    if (!QuizView || QuizView->Selecting() || QuizView->ClickPending) return;
    // With careful answers the keyboard moves through the list during an Identify round, and
    // only a pick (Enter, Space or a click) answers.
    if (!QuizView->ListPressed() && Quiz && !Quiz->ListMovesAnswer()) return;
    QuizView->ClickPending = true;
    if (!QuizView->ListPressed()) DeliverListClick();
  });

  struct TModeButton {
    QRadioButton** Field;
    const char* Name;
    const char* Caption;
    int Left;
    int Tag;
  };
  const TModeButton modes[] = {
      {&rbExplore, "rbExplore", QT_TRANSLATE_NOOP("MainWindow", "Explore Europe"), 40, QuizModeExplore},
      {&rbFind, "rbFind", QT_TRANSLATE_NOOP("MainWindow", "Find countries"), 156, QuizModeFind},
      {&rbIdentify, "rbIdentify", QT_TRANSLATE_NOOP("MainWindow", "Identify countries"), 272, QuizModeIdentify},
  };
  for (const TModeButton& mode : modes) {
    auto* button = new QRadioButton(QCoreApplication::translate("MainWindow", mode.Caption), this);
    button->setObjectName(QString::fromLatin1(mode.Name));
    button->setGeometry(mode.Left, 332, 113, 17);
    button->setProperty("tag", mode.Tag);
    *mode.Field = button;
  }
  rbExplore->setChecked(true);
  for (QRadioButton* button : {rbExplore, rbFind, rbIdentify})
    connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
      if (checked) rbModeClick(button);
    });

  lblScore = MakeLabel(this, 12, 352, 381, 15);
  lblScore->setObjectName(QStringLiteral("lblScore"));
  lblScore->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetBackground(lblScore, ClYellow());

  cmdHelp = new QToolButton(this);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  cmdHelp->setGeometry(400, 343, 25, 25);
  cmdHelp->setIcon(HelpGlyphIcon());
  cmdHelp->setIconSize(QSize(19, 19));
  cmdHelp->setToolTip(QCoreApplication::translate("MainWindow", "Help & About"));
  // The button shows only a glyph: a screen reader says what its tooltip says.
  cmdHelp->setAccessibleName(cmdHelp->toolTip());
  cmdHelp->setFocusPolicy(Qt::StrongFocus);
  connect(cmdHelp, &QToolButton::clicked, this, [this] { cmdHelpClick(); });

  lblInstructions = MakeLabel(this, 12, 372, 414, 30);
  lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
  lblInstructions->setWordWrap(true);
  lblInstructions->setFont(ArialFont(12, true));

  lblVersion = MakeLabel(this, 27, 313, 92, 14);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setFont(ArialFont(11));
  SetTextColour(lblVersion, Qt::white);
  lblVersion->setAttribute(Qt::WA_TranslucentBackground);
  lblVersion->setAutoFillBackground(false);
  lblVersion->hide();
  lblVersion->raise();

  tmrTick = new QTimer(this);
  tmrTick->setObjectName(QStringLiteral("tmrTick"));
  tmrTick->setInterval(kTickInterval);
  tmrTick->setTimerType(Qt::PreciseTimer);
  connect(tmrTick, &QTimer::timeout, this, [this] { tmrTickTimer(); });
  tmrTick->start();
}

void TFormMain::FormCreate() {
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) AppActivate();
  });
  try {
    ShowCountryNames(StartNames());
    lblVersion->setText(ToQString(Format("V%s (%s)", ProgramVersion, ProgramDate)));
    // As wide as its text, whatever the font makes of it.
    lblVersion->resize(lblVersion->sizeHint().width(), lblVersion->height());
    ImageLibraryOwned = std::make_unique<TKV8Library>();
    ImageLibrary = ImageLibraryOwned.get();
    ImageLibrary->Open(HomeFolder + "orvanto.kv8");
    THotImage::SetDefaultLibrary(ImageLibrary);
    SetViewSize();
    RegisterMapRoomClass();
    World = new TWorld(*pnlFrame);
    World->SetQuizHost(Quiz.get());
    World->Initialize("");
    LoadCursors();
    lblInstructions->setText(ToQString(LocalResText(kResExploreHint)));
    // The names go to the map room before it is entered, so that it lays out its labels once,
    // as it enters.
    SetCountryLabelsOfEveryMap(MapLabelNames(ShownNames, CurrentLanguage()));
    World->Start();
  } catch (const std::exception& e) {
    Services.Boxes->Plain(FillText(ToQString(StartupProblemText()), ApplicationTitle, e.what()));
    StartupFailed = true;
  } catch (...) {
    Services.Boxes->Plain(FillText(ToQString(StartupProblemText()), ApplicationTitle,
                                   QCoreApplication::translate("MainWindow", "unknown failure")));
    StartupFailed = true;
  }
  // A names file that could not be read leaves the list to the names of the learner's language.
  if (ShownNames.empty()) ShowCountryNames(LocalCountryNames(CurrentLanguage()));
}

std::vector<std::string> TFormMain::StartNames() {
  const std::string countriesFile = HomeFolder + "countries.txt";
  if (FileExists(countriesFile)) {
    std::vector<std::string> lines = ReadCountryLines(countriesFile);
    if (static_cast<int>(lines.size()) == kCountryCount) return lines;
    Services.Boxes->Plain(WrongCountryCountMessage(countriesFile, static_cast<int>(lines.size())));
  }
  return LocalCountryNames(CurrentLanguage());
}

void TFormMain::FormDestroy() {
  if (tmrTick) tmrTick->stop();
  // The world's view lives on pnlFrame, which still exists here: the world goes first.
  TWorld* world = World;
  World = nullptr;
  delete world;
  THotImage::SetDefaultLibrary(nullptr);
  if (ImageLibrary == ImageLibraryOwned.get()) ImageLibrary = nullptr;
  ImageLibraryOwned.reset();
}

void TFormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Shown) return;
  Shown = true;
  // The About box opens once the window is on the screen and the event loop runs.
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFormMain::FormShow() {
  ++FormShowRuns;
  if (AboutBox && !AboutBox->isVisible() && ShowAboutAtStart) AboutBox->exec();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::quit();
}

void TFormMain::ShowFailure(const std::string& message) { Dialogs().ErrorOk(message); }

void TFormMain::tmrTickTimer() {
  if (!World) return;
  const bool capsLock = Services.CapsLock ? Services.CapsLock() : false;
  if (capsLock != lblVersion->isVisibleTo(this)) lblVersion->setVisible(!lblVersion->isVisibleTo(this));

  const int32_t periods = ElapsedPeriods(Services.TickClock(), LastTickTime, tmrTick->interval());

  // An error box the world opened inside an earlier tick is still up: the periods are dropped.
  if (WorldCallRunning) return;
  WorldCallRunning = true;
  std::string failure;
  try {
    const bool active = isActiveWindow();
    if (active != LastActive) {
      // Remembered first: a room that refuses the activation news is not asked again at every
      // tick.
      LastActive = active;
      World->SetActive(active);
    }
    if (active && World) World->Tick(periods);
  } catch (const AbortException&) {
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) ShowFailure(failure);
  WorldCallRunning = false;
  if (World && World->QuitRequested()) close();
}

void TFormMain::cmdHelpClick() {
  if (HelpBox) HelpBox->exec();
}

void TFormMain::lbxCountriesClick() {
  // A failure of the map (a room that does not know the quiz's commands) goes to the default
  // error box; it must not leave through the toolkit's event handling.
  try {
    if (Quiz) Quiz->ListClick();
  } catch (const std::exception& e) {
    ShowFailure(e.what());
  }
}

void TFormMain::DeliverListClick() {
  QTimer::singleShot(0, this, [this] {
    if (!QuizView || !QuizView->ClickPending) return;
    QuizView->ClickPending = false;
    lbxCountriesClick();
  });
}

void TFormMain::rbModeClick(QRadioButton* sender) {
  try {
    if (Quiz) Quiz->ModeClick(ModeOf(sender));
    // The flags' list shows the flags in some modes only.
    lbxCountries->viewport()->update();
  } catch (const std::exception& e) {
    ShowFailure(e.what());
  }
}

void TFormMain::lbxCountriesDrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) {
  const QPalette& palette = lbxCountries->palette();
  canvas.save();
  canvas.fillRect(rect, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
  QFont font = lbxCountries->font();
  QListWidgetItem* item = lbxCountries->item(index);
  font.setBold(item && item->data(kCountryMarkRole).toBool());
  canvas.setFont(font);
  canvas.setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
  if (item) {
    QRect place(rect.left() + 2, rect.top(), rect.width() - 2, rect.height());
    if (Quiz && Quiz->Subject == TSubject::Flags && Quiz->Mode != QuizModeFind) {
      // The flag before the name; in Find the flag asked about would be named beside it.
      const QPixmap& flag = ListFlag(CountryOfItem(item));
      const QSizeF size = flag.deviceIndependentSize();
      canvas.drawPixmap(QPointF(place.left(), rect.top() + (rect.height() - size.height()) / 2), flag);
      place.setLeft(place.left() + kListFlagWidth + 3);
    }
    // A name wider than the list (a long name in some languages) is drawn narrower to fit
    // rather than cut off.
    const int width = QFontMetrics(font).horizontalAdvance(item->text());
    if (width > place.width() && place.width() > 0) {
      canvas.translate(place.left(), place.top());
      canvas.scale(static_cast<qreal>(place.width()) / width, 1.0);
      place = QRect(0, 0, width, place.height());
    }
    canvas.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->text());
  }
  canvas.restore();
}

std::string TFormMain::CountryName(int index) const {
  // The country's own name in every subject (the capitals' list shows other names).
  if (Quiz) return Quiz->NameOfCountry(index);
  return QuizView ? QuizView->ItemText(index) : std::string();
}

void TFormMain::ShowCountryNames(const std::vector<std::string>& names) {
  ShownNames = names;
  FillList(names, ShownOrder(names, CurrentLanguage()));
}

void TFormMain::FillList(const std::vector<std::string>& names, const std::vector<int>& order) {
  lbxCountries->clear();
  for (const int index : order) {
    auto* item = new QListWidgetItem(ToQString(names[static_cast<size_t>(index)]));
    item->setData(kCountryIndexRole, index);
    lbxCountries->addItem(item);
  }
}

void TFormMain::ShowSubject(TSubject subject) {
  if (!Quiz) return;
  Quiz->Subject = subject;
  Quiz->SubjectCountryNames = ShownNames;
  if (subject == TSubject::Capitals) {
    const std::vector<std::string> capitals = CapitalNames(CurrentLanguage());
    FillList(capitals, SortedOrder(capitals, CurrentLanguage()));
  } else {
    ShowCountryNames(ShownNames);
  }
  try {
    Quiz->ModeClick(Quiz->Mode);
  } catch (const std::exception& e) {
    ShowFailure(e.what());
  }
}

const QPixmap& TFormMain::ListFlag(int listIndex) {
  const int scale = qMax(1, qRound(lbxCountries->devicePixelRatioF()));
  if (scale != ListFlagScale) {
    ListFlags.clear();
    for (int i = 0; i < kCountryCount; ++i) ListFlags.push_back(FlagPicture(i, kListFlagHeight, scale));
    ListFlagScale = scale;
  }
  static const QPixmap none;
  return listIndex >= 0 && listIndex < static_cast<int>(ListFlags.size()) ? ListFlags[static_cast<size_t>(listIndex)]
                                                                           : none;
}

std::string TFormMain::StartupProblemText() {
  //: %1: the program's name, %2: the problem
  return FromQString(QCoreApplication::translate("MainWindow", "%1 encountered a problem on start-up: %2"));
}

int TFormMain::ModeOf(const QRadioButton* button) { return button ? button->property("tag").toInt() : 0; }

void TFormMain::LoadCursors() {
  // The cursors' form for the window's screen: scaled by whole factors only, like the window.
  const int scale = qMax(1, qRound(screen() ? screen()->devicePixelRatio() : 1.0));
  for (int number = 1; number <= 2; ++number) {
    QCursor cursor;
    if (!LoadCursorResource(2999 + number, cursor, scale)) break;
    RegisterCursor(number, cursor);
  }
}

void TFormMain::SetViewSize() {
  MaxViewWidth = 400;
  MaxViewHeight = 300;
}

void TFormMain::AppMessage(const QByteArray& notice, const QByteArray& activationToken) {
  if (notice != QByteArray(InstanceMessage)) return;
  // While a modal box is open the window cannot take the focus, and the notice has no effect.
  if (!isVisible() || !isEnabled() || QApplication::activeModalWidget()) return;
  ++InstanceNotices;
  LastActivationToken = activationToken;
  BringWindowToFront(*this, activationToken);
  setFocus(Qt::ActiveWindowFocusReason);
}

void TFormMain::AppActivate() { RealizeLibraryPalette(); }

int TFormMain::RealizeLibraryPalette() {
  // The view converts every pixel through the library palette when it is transferred, so the
  // screen never has to be given the palette: nothing is realised and nothing is repainted.
  return 0;
}

}  // namespace orv
