// The program as it is installed: `cmake --install` into an empty prefix gives the usual
// layout and nothing more, listed in the install manifest that removes it again; the desktop
// entry starts the program from any prefix; the desktop entry, metadata and manual page pass
// their validators, speak every language of the program and tell the release of NEWS; the
// installed program runs from any folder in the locale's language and writes nothing into its
// prefix. (The Debian package: PackageTests.cpp.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <filesystem>
#include <set>
#include <fcntl.h>
#include <sys/file.h>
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

struct TInstall {
  TCommandResult Command;
  QByteArray Manifest;  // install_manifest.txt of this install
};

// Installs the build tree into the prefix (below destdir, when given). Every `cmake --install`
// of a build tree writes its list of files to the same install_manifest.txt, so a lock keeps
// the installs of tests running at once apart and each reads its own list.
TInstall InstallInto(const std::string& prefix, const std::string& destdir = std::string()) {
  const std::string lockName = std::string(ORVANTO_BINARY_DIR) + "/test-tmp/install.lock";
  fs::create_directories(fs::path(lockName).parent_path());
  const int lock = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock >= 0) ::flock(lock, LOCK_EX);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DESTDIR"));
  if (!destdir.empty()) environment.insert(QStringLiteral("DESTDIR"), QString::fromStdString(destdir));
  TInstall install;
  install.Command = RunCommand(QStringLiteral(CMAKE_COMMAND),
                               {QStringLiteral("--install"), QStringLiteral(ORVANTO_BINARY_DIR),
                                QStringLiteral("--prefix"), QString::fromStdString(prefix)},
                               environment);
  install.Manifest = ReadFile(ORVANTO_BINARY_DIR "/install_manifest.txt");
  if (lock >= 0) ::close(lock);
  return install;
}

// The newest release of NEWS: its version and date.
std::pair<QString, QString> NewestRelease() {
  const QString news = QString::fromUtf8(ReadFile(ORVANTO_SOURCE_DIR "/NEWS"));
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^(\\d+\\.\\d+\\.\\d+) \\((\\d{4}-\\d\\d-\\d\\d)\\)$"),
                         QRegularExpression::MultilineOption)
          .match(news);
  return {match.captured(1), match.captured(2)};
}

class InstallTest : public ::testing::Test {
 protected:
  // One installation for every test of the suite run in this process (ctest runs each test
  // in a process of its own, and several at once).
  static void SetUpTestSuite() {
    Prefix = MakeDesktopTestFolder("install-" + std::to_string(::getpid())) + "/prefix";
    const TInstall install = InstallInto(Prefix);
    Installed = install.Command.ExitCode == 0;
    InstallOutput = install.Command.Output;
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
  // A test prefix's bin is on no PATH: the entry names the program by its full path.
  EXPECT_TRUE(entry.contains("\nExec=" + QByteArray::fromStdString(Prefix) + "/bin/orvanto\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nIcon=" + kAppId.toUtf8() + "\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nCategories=Education;Geography;\n")) << entry.constData();
  const QByteArray metadata = ReadFile(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)));
  EXPECT_TRUE(metadata.contains("<id>" + kAppId.toUtf8() + "</id>"));
  EXPECT_TRUE(metadata.contains("<launchable type=\"desktop-id\">" + kAppId.toUtf8() + ".desktop</launchable>"));
  EXPECT_TRUE(metadata.contains("<content_rating type=\"oars-1.1\"/>"));
  EXPECT_TRUE(metadata.contains("<translation type=\"qt\">orvanto</translation>"));
  EXPECT_TRUE(metadata.contains("<developer id=\"org.example\">\n    <name>The Orvanto developers</name>"));
  EXPECT_FALSE(metadata.contains("<developer_name>"));
  // Every screenshot the metadata names is one of the pictures in docs/, taken at twice the
  // window's size, with its size and scale told; every screenshot has a caption.
  const QRegularExpression image(QStringLiteral(
      "<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\" scale=\"2\">[^<]*/([^/<]+)</image>"));
  int screenshots = 0;
  for (const QRegularExpressionMatch& match : image.globalMatch(QString::fromUtf8(metadata))) {
    const QImage picture(QStringLiteral(ORVANTO_SOURCE_DIR "/docs/") + match.captured(3));
    EXPECT_EQ(picture.size(), QSize(match.captured(1).toInt(), match.captured(2).toInt())) << match.captured(3).toStdString();
    const QImage once(QStringLiteral(ORVANTO_SOURCE_DIR "/docs/") + match.captured(3).replace(QStringLiteral("@2x"), QString()));
    EXPECT_EQ(picture.size(), once.size() * 2) << match.captured(3).toStdString();
    ++screenshots;
  }
  EXPECT_EQ(screenshots, static_cast<int>(metadata.count("</screenshot>")));
  EXPECT_EQ(screenshots, static_cast<int>(metadata.count("<image")));
  EXPECT_EQ(screenshots, static_cast<int>(metadata.count("<caption>")));
  EXPECT_GE(screenshots, 3);
}

TEST_F(InstallTest, MetadataAndManualPageTellTheReleasesOfNews) {
  const auto [version, date] = NewestRelease();
  ASSERT_FALSE(version.isEmpty());
  const QByteArray metadata = ReadFile(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)));
  const QByteArray release = "<release version=\"" + version.toUtf8() + "\" date=\"" + date.toUtf8() + "\">";
  // The newest release first, with its notes.
  EXPECT_EQ(metadata.indexOf("<release "), metadata.indexOf(release)) << metadata.constData();
  const qsizetype notes = metadata.indexOf("<li>", metadata.indexOf(release));
  EXPECT_GT(notes, 0);
  EXPECT_LT(notes, metadata.indexOf("</release>"));
  EXPECT_EQ(version, QStringLiteral(ORVANTO_VERSION));

  const TCommandResult page = RunCommand(QStringLiteral("gzip"),
                                         {QStringLiteral("-dc"), QString::fromStdString(At(QStringLiteral("share/man/man1/orvanto.1.gz")))});
  ASSERT_EQ(page.ExitCode, 0) << page.Output.constData();
  EXPECT_TRUE(page.Output.startsWith(".TH ORVANTO 1 \"" + date.toUtf8() + "\" \"Orvanto " + version.toUtf8() + "\""))
      << page.Output.left(80).constData();
}

TEST_F(InstallTest, DesktopEntryAndMetadataSpeakEveryLanguageOfTheProgram) {
  const QByteArray entry = ReadFile(At(QStringLiteral("share/applications/%1.desktop").arg(kAppId)));
  const QByteArray whole = ReadFile(At(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)));
  // (The release notes of NEWS are in English only.)
  const QByteArray metadata = whole.left(whole.indexOf("<releases>"));
  // The English texts each come once more in every language: the entry's keys and the
  // metadata's summary, paragraphs, list items and screenshot captions; the keywords have
  // their own words in each.
  const auto count = [](const QByteArray& text, const QByteArray& part) { return static_cast<int>(text.count(part)); };
  const int paragraphs = count(metadata, "<p>");
  const int items = count(metadata, "<li>");
  const int captions = count(metadata, "<caption>");
  EXPECT_GE(paragraphs, 3);
  EXPECT_GE(captions, 3);
  EXPECT_GE(count(metadata, "<keyword>"), 4);
  // A summary fits the software centres' lists: at most 35 characters in every language.
  const QRegularExpression summary(QStringLiteral("<summary[^>]*>([^<]*)</summary>"));
  int summaries = 0;
  for (const QRegularExpressionMatch& match : summary.globalMatch(QString::fromUtf8(metadata))) {
    EXPECT_LE(match.captured(1).size(), 35) << match.captured(1).toStdString();
    ++summaries;
  }
  EXPECT_EQ(summaries, 1 + static_cast<int>(std::size(kLanguages)));
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const QByteArray lang(language);
    for (const QByteArray key : {"GenericName", "Comment", "Keywords"})
      EXPECT_EQ(count(entry, "\n" + key + "[" + lang + "]="), 1) << key.constData();
    EXPECT_EQ(count(metadata, "<summary xml:lang=\"" + lang + "\">"), 1);
    EXPECT_EQ(count(metadata, "<p xml:lang=\"" + lang + "\">"), paragraphs);
    EXPECT_EQ(count(metadata, "<li xml:lang=\"" + lang + "\">"), items);
    EXPECT_EQ(count(metadata, "<caption xml:lang=\"" + lang + "\">"), captions);
    EXPECT_GE(count(metadata, "<keyword xml:lang=\"" + lang + "\">"), 4);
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

// appstreamcli's messages (E:, W:, I:, P: lines), without the one that Debian 12's appstreamcli
// (0.16) gives for the <developer> element, which its validator does not know yet; from
// AppStream 1.0 on, the element is the one to use and the old developer_name is deprecated.
QByteArrayList AppStreamMessages(const QByteArray& output, const QByteArray& version) {
  QByteArrayList messages;
  for (const QByteArray& line : output.split('\n')) {
    if (line.size() < 2 || line[1] != ':' || !QByteArray("EWIP").contains(line[0])) continue;
    if (version.startsWith("0.") && line.startsWith("I: ") && line.endsWith(": unknown-tag developer")) continue;
    messages.append(line);
  }
  return messages;
}

TEST_F(InstallTest, DesktopEntryMetadataAndManualPagePassTheirValidators) {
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
  const QByteArray version = RunCommand(QStringLiteral("appstreamcli"), {QStringLiteral("--version")})
                                 .Output.trimmed().split(' ').last();
  EXPECT_EQ(AppStreamMessages(metadata.Output, version), QByteArrayList()) << metadata.Output.constData();

  // groff, as lintian runs it, has no warning for the manual page.
  ORV_REQUIRE_TOOL("groff");
  const TCommandResult page = RunCommand(
      QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$1\" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z"),
                             QStringLiteral("sh"), QString::fromStdString(At(QStringLiteral("share/man/man1/orvanto.1.gz")))});
  EXPECT_EQ(page.ExitCode, 0) << page.Output.constData();
  EXPECT_TRUE(page.Output.trimmed().isEmpty()) << page.Output.constData();
}

// Every name in double quotes that the sources give to a settings value (constants named
// k...Value) and every command-line option they spell ("--name").
std::set<std::string> NamesInSources(const QRegularExpression& pattern) {
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(ORVANTO_SOURCE_DIR "/app")) {
    const std::string extension = file.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const QString text = QString::fromUtf8(ReadFile(file.path().string()));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) names.insert(match.captured(1).toStdString());
  }
  return names;
}

TEST_F(InstallTest, ManualPageTellsEveryOptionSettingAndFile) {
  const TCommandResult page = RunCommand(QStringLiteral("gzip"),
                                         {QStringLiteral("-dc"), QString::fromStdString(At(QStringLiteral("share/man/man1/orvanto.1.gz")))});
  ASSERT_EQ(page.ExitCode, 0) << page.Output.constData();
  // The page as read: groff's escapes of the minus sign undone.
  const QByteArray text = QByteArray(page.Output).replace("\\-", "-");
  const std::set<std::string> settings =
      NamesInSources(QRegularExpression(QStringLiteral("constexpr const char\\* k\\w+Value = \"(\\w+)\"")));
  EXPECT_GE(settings.size(), 6u);  // SplashScreen, ShowMe, RoundOnMap, Language, Directory, DevHome
  std::set<std::string> options = NamesInSources(QRegularExpression(QStringLiteral("\"(--[a-z][a-z-]*)\"")));
  options.insert({"--help", "--version"});
  const QByteArray section = text.mid(text.indexOf(".SH OPTIONS"), text.indexOf(".SH FILES") - text.indexOf(".SH OPTIONS"));
  for (const std::string& option : options)
    EXPECT_TRUE(section.contains("\n.B " + QByteArray::fromStdString(option) + "\n")) << option;
  const QByteArray files = text.mid(text.indexOf(".SH FILES"), text.indexOf(".SH ENVIRONMENT") - text.indexOf(".SH FILES"));
  for (const std::string& setting : settings)
    EXPECT_TRUE(files.contains(".B " + QByteArray::fromStdString(setting) + "\n")) << setting;
  for (const char* file : {"~/.config/Ixo/Orvanto.ini", "~/.local/share/Orvanto/progress.json", "progress.json.damaged",
                           "~/.local/share/Orvanto/history.jsonl", "history.jsonl.damaged",
                           "/usr/bin/orvanto", "/usr/share/orvanto/", "/usr/share/applications/", "/usr/share/metainfo/"})
    EXPECT_TRUE(files.contains(file)) << file;
  const QByteArray environment = text.mid(text.indexOf(".SH ENVIRONMENT"));
  for (const char* variable : {"LANGUAGE", "LANG", "LC_ALL", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    EXPECT_TRUE(environment.contains(variable)) << variable;
  EXPECT_TRUE(text.contains(".SH SEE ALSO"));
}

TEST(InstallPrefixTest, DesktopEntryStartsTheProgramFromEveryPrefix) {
  const std::string folder = MakeDesktopTestFolder("install-exec-" + std::to_string(::getpid()));
  // A prefix whose bin is on every session's PATH keeps the bare name; any other gets the full
  // path, quoted as the desktop entry requires when it holds a blank or a reserved character.
  struct TCase {
    std::string Prefix;
    std::string DestDir;
    std::string Exec;
  } cases[] = {
      {"/usr", folder + "/root", "orvanto"},
      {"/usr/local", folder + "/root", "orvanto"},
      {"/usr/local/", folder + "/root", "orvanto"},
      {folder + "/opt/orvanto", "", folder + "/opt/orvanto/bin/orvanto"},
      {"/opt/orvanto", folder + "/root", "/opt/orvanto/bin/orvanto"},
      {folder + "/my apps $HOME 100%", "", "\"" + folder + "/my apps \\\\$HOME 100%%/bin/orvanto\""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Prefix);
    const TInstall install = InstallInto(c.Prefix, c.DestDir);
    ASSERT_EQ(install.Command.ExitCode, 0) << install.Command.Output.constData();
    const std::string entryPath = c.DestDir + c.Prefix + (c.Prefix.back() == '/' ? "" : "/") +
                                  "share/applications/" + kAppId.toStdString() + ".desktop";
    const QByteArray entry = ReadFile(entryPath);
    EXPECT_TRUE(entry.contains("\nExec=" + QByteArray::fromStdString(c.Exec) + "\n")) << entry.constData();
    if (!FindTool(QStringLiteral("desktop-file-validate")).isEmpty()) {
      const TCommandResult valid = RunCommand(QStringLiteral("desktop-file-validate"), {QString::fromStdString(entryPath)});
      EXPECT_EQ(valid.ExitCode, 0) << valid.Output.constData();
      EXPECT_TRUE(valid.Output.trimmed().isEmpty()) << valid.Output.constData();
    }
    std::error_code error;
    fs::remove_all(c.DestDir.empty() ? c.Prefix : c.DestDir, error);
  }
}

TEST(InstallPrefixTest, InstallManifestRemovesEveryInstalledFile) {
  const std::string prefix = MakeDesktopTestFolder("install-manifest-" + std::to_string(::getpid())) + "/prefix";
  const TInstall install = InstallInto(prefix);
  ASSERT_EQ(install.Command.ExitCode, 0) << install.Command.Output.constData();
  // The manifest names exactly the files of the prefix, desktop entry included.
  std::set<std::string> installed;
  for (const auto& [path, stamp] : FileTree(prefix))
    if (stamp != "folder") installed.insert(prefix + "/" + path);
  std::set<std::string> listed;
  for (const QByteArray& line : install.Manifest.split('\n'))
    if (!line.isEmpty()) listed.insert(line.toStdString());
  EXPECT_EQ(listed, installed);
  EXPECT_EQ(listed.count(prefix + "/share/applications/" + kAppId.toStdString() + ".desktop"), 1u);

  // The README's command takes them all away again.
  const std::string manifest = fs::path(prefix).parent_path().string() + "/install_manifest.txt";
  QFile copy(QString::fromStdString(manifest));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(install.Manifest);
  copy.close();
  const TCommandResult remove = RunCommand(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                                  QStringLiteral("xargs -d '\\n' rm -f -- < \"$1\""),
                                                                  QStringLiteral("sh"), QString::fromStdString(manifest)});
  EXPECT_EQ(remove.ExitCode, 0) << remove.Output.constData();
  for (const auto& [path, stamp] : FileTree(prefix)) EXPECT_EQ(stamp, "folder") << path;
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

}  // namespace
}  // namespace orv::test
