// The program as it is installed: `cmake --install` into an empty prefix gives the usual
// layout and nothing more, the desktop entry and metadata pass their validators and speak every
// language of the program, the installed program runs from any folder in the locale's language
// and writes nothing into its prefix, and the Debian package carries all of it with its library
// dependencies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "DesktopTestSupport.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

const QString kAppId = QStringLiteral(ORVANTO_APP_ID);
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The languages the program has translations for.
const char* const kLanguages[] = {"de", "es", "fr", "it", "nl", "pl"};

QByteArray ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstallTest : public ::testing::Test {
 protected:
  // One installation for every test of the suite run in this process (ctest runs each test
  // in a process of its own, and several at once).
  static void SetUpTestSuite() {
    Prefix = MakeDesktopTestFolder("install-" + std::to_string(::getpid())) + "/prefix";
    const TCommandResult install =
        RunCommand(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(ORVANTO_BINARY_DIR),
                                                   QStringLiteral("--prefix"), QString::fromStdString(Prefix)});
    Installed = install.ExitCode == 0;
    InstallOutput = install.Output;
  }
  static void TearDownTestSuite() {
    std::error_code error;
    fs::remove_all(fs::path(Prefix).parent_path(), error);
  }
  void SetUp() override { ASSERT_TRUE(Installed) << InstallOutput.constData(); }

  static std::string At(const QString& relative) { return Prefix + "/" + relative.toStdString(); }

  static std::string Prefix;
  static bool Installed;
  static QByteArray InstallOutput;
};
std::string InstallTest::Prefix;
bool InstallTest::Installed = false;
QByteArray InstallTest::InstallOutput;

TEST_F(InstallTest, EmptyPrefixGetsExactlyTheUsualLayout) {
  std::set<std::string> expected = {
      "bin/orvanto",
      "share/orvanto/orvanto.kv8",
      "share/orvanto/dat/ovt_init.dat",
      "share/applications/" + kAppId.toStdString() + ".desktop",
      "share/metainfo/" + kAppId.toStdString() + ".metainfo.xml",
      "share/icons/hicolor/scalable/apps/" + kAppId.toStdString() + ".svg",
      "share/man/man1/orvanto.1.gz",
  };
  for (const char* language : kLanguages)
    expected.insert(std::string("share/orvanto/translations/orvanto_") + language + ".qm");
  for (int size : kIconSizes)
    expected.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" +
                    kAppId.toStdString() + ".png");
  std::set<std::string> files;
  for (const auto& [path, stamp] : FileTree(Prefix))
    if (stamp != "folder") files.insert(path);
  EXPECT_EQ(files, expected);

  EXPECT_TRUE(QFileInfo(QString::fromStdString(At(QStringLiteral("bin/orvanto")))).isExecutable());
  for (int size : kIconSizes) {
    const QImage icon(QString::fromStdString(
        At(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId))));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
  }
}

TEST_F(InstallTest, DesktopEntryMetadataAndIconShareTheApplicationId) {
  const QByteArray entry = ReadFile(At(QStringLiteral("share/applications/%1.desktop").arg(kAppId)));
  EXPECT_TRUE(entry.contains("\nExec=orvanto\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nIcon=" + kAppId.toUtf8() + "\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nCategories=Education;Geography;\n")) << entry.constData();
  const QByteArray metadata = ReadFile(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)));
  EXPECT_TRUE(metadata.contains("<id>" + kAppId.toUtf8() + "</id>"));
  EXPECT_TRUE(metadata.contains("<launchable type=\"desktop-id\">" + kAppId.toUtf8() + ".desktop</launchable>"));
  EXPECT_TRUE(metadata.contains("<content_rating type=\"oars-1.1\"/>"));
  // Every screenshot the metadata names is one of the pictures in docs/.
  int screenshots = 0;
  for (qsizetype at = metadata.indexOf("<image>"); at >= 0; at = metadata.indexOf("<image>", at + 1)) {
    const QByteArray url = metadata.mid(at + 7, metadata.indexOf("</image>", at) - at - 7);
    const QByteArray name = url.mid(url.lastIndexOf('/') + 1);
    EXPECT_TRUE(QFile::exists(QStringLiteral(ORVANTO_SOURCE_DIR "/docs/") + QString::fromUtf8(name))) << url.constData();
    ++screenshots;
  }
  EXPECT_GE(screenshots, 1);
}

TEST_F(InstallTest, DesktopEntryAndMetadataSpeakEveryLanguageOfTheProgram) {
  const QByteArray entry = ReadFile(At(QStringLiteral("share/applications/%1.desktop").arg(kAppId)));
  const QByteArray metadata = ReadFile(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)));
  // The English texts each come once more in every language: the entry's keys and the
  // metadata's summary, paragraphs and list items.
  const auto count = [](const QByteArray& text, const QByteArray& part) { return static_cast<int>(text.count(part)); };
  const int paragraphs = count(metadata, "<p>");
  const int items = count(metadata, "<li>");
  EXPECT_GE(paragraphs, 3);
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const QByteArray lang(language);
    for (const QByteArray key : {"GenericName", "Comment", "Keywords"})
      EXPECT_EQ(count(entry, "\n" + key + "[" + lang + "]="), 1) << key.constData();
    EXPECT_EQ(count(metadata, "<summary xml:lang=\"" + lang + "\">"), 1);
    EXPECT_EQ(count(metadata, "<p xml:lang=\"" + lang + "\">"), paragraphs);
    EXPECT_EQ(count(metadata, "<li xml:lang=\"" + lang + "\">"), items);
  }
}

TEST_F(InstallTest, InstalledProgramSpeaksTheLocalesLanguage) {
  ORV_REQUIRE_TOOL("Xvfb");
  ORV_REQUIRE_TOOL("xdotool");
  const TXvfb display;
  ASSERT_TRUE(display.Ok());
  const std::string home = MakeDesktopTestFolder("installed-language");
  struct TCase {
    const char* Lang;
    const char* AboutTitle;
  } cases[] = {{"C.UTF-8", "Orvanto: About"}, {"es_ES.UTF-8", "Acerca de Orvanto"}, {"pl_PL.UTF-8", "O programie Orvanto"}};
  // (Titles xdotool can match in any locale: plain ASCII.)
  for (const TCase& c : cases) {
    QProcessEnvironment environment = display.With(ProgramEnvironment(home + "/" + c.Lang, true));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.Lang));
    TRunningProgram program(QString::fromStdString(At(QStringLiteral("bin/orvanto"))), {}, environment);
    // The About box opens at start, titled in the language: its translation was found in the
    // installed tree.
    EXPECT_NE(display.FindWindow(QString::fromUtf8(c.AboutTitle)), 0u) << c.Lang << "\n" << program.Output().constData();
    program.Stop();
  }
}

TEST_F(InstallTest, DesktopEntryAndMetadataPassTheirValidators) {
  ORV_REQUIRE_TOOL("desktop-file-validate");
  ORV_REQUIRE_TOOL("appstreamcli");
  const TCommandResult entry = RunCommand(QStringLiteral("desktop-file-validate"),
                                          {QString::fromStdString(At(QStringLiteral("share/applications/%1.desktop").arg(kAppId)))});
  EXPECT_EQ(entry.ExitCode, 0) << entry.Output.constData();
  EXPECT_TRUE(entry.Output.trimmed().isEmpty()) << entry.Output.constData();
  const TCommandResult metadata = RunCommand(
      QStringLiteral("appstreamcli"),
      {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
       QString::fromStdString(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)))});
  EXPECT_EQ(metadata.ExitCode, 0) << metadata.Output.constData();
}

// Whether the process has that file open.
bool HasOpen(qint64 pid, const std::string& path) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code linkError;
    if (fs::read_symlink(fd.path(), linkError) == fs::path(path)) return true;
  }
  return false;
}

TEST_F(InstallTest, InstalledProgramRunsFromAnyFolderAndWritesNothingIntoItsPrefix) {
  const std::string home = MakeDesktopTestFolder("installed-run");
  const std::string elsewhere = home + "/elsewhere";
  fs::create_directories(elsewhere);
  // The tree moved as a whole to another place still finds its data.
  const std::string moved = home + "/moved/prefix";
  fs::create_directories(fs::path(moved).parent_path());
  fs::copy(Prefix, moved, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const std::map<std::string, std::string> before = FileTree(moved);

  QProcessEnvironment environment = ProgramEnvironment(home, true);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  TRunningProgram program(QString::fromStdString(moved + "/bin/orvanto"), {}, environment,
                          QString::fromStdString(elsewhere));
  ASSERT_TRUE(program.Running()) << program.Output().constData();
  // The running program holds the installed image library open, which it only opens once it
  // has found its data, passed every start-up check and is building its main window.
  const std::string library = fs::canonical(moved + "/share/orvanto/orvanto.kv8").string();
  bool opened = false;
  for (int i = 0; i < 150 && !opened && program.Running(); ++i) {
    opened = HasOpen(program.Pid(), library);
    if (!opened) QThread::msleep(100);
  }
  EXPECT_TRUE(opened) << "the installed program never opened " << library;
  QThread::msleep(1000);
  EXPECT_TRUE(program.Running()) << program.Output().constData();
  const QByteArray output = program.Stop();
  EXPECT_TRUE(output.trimmed().isEmpty()) << output.constData();

  EXPECT_EQ(FileTree(moved), before);
  // The program's own files went to the user's folders, nowhere near the prefix.
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST(PackageTest, DebianPackageCarriesEverythingAndItsLibraryDependencies) {
  ORV_REQUIRE_TOOL("dpkg-deb");
  ORV_REQUIRE_TOOL("dpkg-shlibdeps");
  const std::string out = MakeDesktopTestFolder("package");
  const TCommandResult pack = RunCommand(QStringLiteral(CPACK_COMMAND),
                                         {QStringLiteral("--config"), QStringLiteral(ORVANTO_BINARY_DIR "/CPackConfig.cmake"),
                                          QStringLiteral("-B"), QString::fromStdString(out)},
                                         QProcessEnvironment::systemEnvironment(), QString::fromStdString(out), 600000);
  ASSERT_EQ(pack.ExitCode, 0) << pack.Output.constData();
  const QStringList packages = QDir(QString::fromStdString(out)).entryList({QStringLiteral("*.deb")}, QDir::Files);
  ASSERT_EQ(packages.size(), 1) << pack.Output.constData();
  const QString deb = QString::fromStdString(out) + u'/' + packages.front();

  const TCommandResult contents = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
  ASSERT_EQ(contents.ExitCode, 0) << contents.Output.constData();
  for (const QString& file :
       {QStringLiteral("./usr/bin/orvanto"), QStringLiteral("./usr/share/orvanto/orvanto.kv8"),
        QStringLiteral("./usr/share/orvanto/dat/ovt_init.dat"),
        QStringLiteral("./usr/share/applications/%1.desktop").arg(kAppId),
        QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(kAppId),
        QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
        QStringLiteral("./usr/share/icons/hicolor/48x48/apps/%1.png").arg(kAppId),
        QStringLiteral("./usr/share/man/man1/orvanto.1.gz"), QStringLiteral("./usr/share/doc/orvanto/copyright"),
        QStringLiteral("./usr/share/orvanto/translations/orvanto_de.qm"),
        QStringLiteral("./usr/share/orvanto/translations/orvanto_pl.qm")})
    EXPECT_TRUE(contents.Output.contains(' ' + file.toUtf8() + '\n')) << file.toStdString() << "\n"
                                                                     << contents.Output.constData();

  const TCommandResult depends = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
  // Computed from the program: its Qt libraries and the C++ run time; named: the platform plugins
  // and the country names of every language.
  for (const char* package : {"libqt6widgets6", "libqt6network6", "libstdc++6", "qt6-qpa-plugins", "iso-codes"})
    EXPECT_TRUE(depends.Output.contains(package)) << package << " in " << depends.Output.constData();
}

}  // namespace
}  // namespace orv::test
