// The Debian package: the source packaging in debian/ as Debian reads it (a changelog made
// from NEWS, debhelper 13 with every hardening flag, a machine-readable copyright file that
// agrees with LICENSE and the metadata), and the package itself, built by scripts/package.sh
// with dpkg-buildpackage: lintian and hardening-check find nothing, and it carries the whole
// program with its library dependencies.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <filesystem>
#include <unistd.h>

#include "DesktopTestSupport.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

const QString kAppId = QStringLiteral(ORVANTO_APP_ID);

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
QByteArray ReadSource(const char* relative) { return ReadFile(QStringLiteral(ORVANTO_SOURCE_DIR "/") + QLatin1String(relative)); }

bool WriteFile(const std::string& path, const QByteArray& text) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The changelog that packaging/NewsToChangelog.cmake makes from that NEWS (and debian/control).
TCommandResult ChangelogFrom(const std::string& news, const std::string& output) {
  return RunCommand(QStringLiteral(CMAKE_COMMAND),
                    {QStringLiteral("-DNEWS=") + QString::fromStdString(news),
                     QStringLiteral("-DOUTPUT=") + QString::fromStdString(output), QStringLiteral("-P"),
                     QStringLiteral(ORVANTO_SOURCE_DIR "/packaging/NewsToChangelog.cmake")});
}

// Blanks and line breaks made single blanks, for texts wrapped differently.
QString Words(const QByteArray& text) { return QString::fromUtf8(text).simplified(); }

// The errors and warnings of a lintian report.
QByteArrayList LintianComplaints(const QByteArray& report) {
  QByteArrayList complaints;
  for (const QByteArray& line : report.split('\n'))
    if (line.startsWith("E: ") || line.startsWith("W: ")) complaints.append(line);
  return complaints;
}

TEST(PackageSourceTest, ChangelogIsWhatNewsGives) {
  const std::string folder = MakeDesktopTestFolder("changelog-" + std::to_string(::getpid()));
  const TCommandResult made = ChangelogFrom(ORVANTO_SOURCE_DIR "/NEWS", folder + "/changelog");
  ASSERT_EQ(made.ExitCode, 0) << made.Output.constData();
  EXPECT_EQ(ReadSource("debian/changelog"), ReadFile(QString::fromStdString(folder + "/changelog")))
      << "debian/changelog is not what NEWS gives: run cmake -P packaging/NewsToChangelog.cmake";
  // The newest entry is the project's version, as dpkg reads it.
  ORV_REQUIRE_TOOL("dpkg-parsechangelog");
  const TCommandResult version = RunCommand(QStringLiteral("dpkg-parsechangelog"),
                                            {QStringLiteral("-l"), QStringLiteral(ORVANTO_SOURCE_DIR "/debian/changelog"),
                                             QStringLiteral("-S"), QStringLiteral("Version")});
  EXPECT_EQ(version.Output.trimmed(), QByteArray(ORVANTO_VERSION)) << version.Output.constData();
}

TEST(PackageSourceTest, NewsBecomesChangelogEntriesOrIsRefused) {
  const std::string folder = MakeDesktopTestFolder("news-" + std::to_string(::getpid()));
  QByteArray maintainer;
  for (const QByteArray& line : ReadSource("debian/control").split('\n'))
    if (line.startsWith("Maintainer: ")) maintainer = line.mid(12);
  ASSERT_FALSE(maintainer.isEmpty());
  struct TCase {
    const char* Name;
    QByteArray News;
    QByteArray Changelog;  // empty: refused
  } cases[] = {
      {"two releases, with characters CMake lists would split on, dates in and out of leap years",
       "Title\n=====\n\n2.0.1 (2024-02-29)\n------------------\n\n* One; two [three]\n  and four.\n* Five & <six>.\n\n"
       "1.0.0 (1999-12-31)\n\n* First.\n",
       "orvanto (2.0.1) unstable; urgency=medium\n\n  * One; two [three]\n    and four.\n  * Five & <six>.\n\n -- " +
           maintainer + "  Thu, 29 Feb 2024 12:00:00 +0000\n\norvanto (1.0.0) unstable; urgency=medium\n\n  * First.\n\n -- " +
           maintainer + "  Fri, 31 Dec 1999 12:00:00 +0000\n"},
      {"January and March", "1.0.1 (2025-01-05)\n* A.\n\n1.0.0 (2000-03-01)\n* B.\n",
       "orvanto (1.0.1) unstable; urgency=medium\n\n  * A.\n\n -- " + maintainer +
           "  Sun, 05 Jan 2025 12:00:00 +0000\n\norvanto (1.0.0) unstable; urgency=medium\n\n  * B.\n\n -- " + maintainer +
           "  Wed, 01 Mar 2000 12:00:00 +0000\n"},
      {"no release", "Notes\n\n* A note of no release.\n", ""},
      {"a release without notes", "1.0.0 (2026-01-01)\n\n", ""},
      {"a line too long for the changelog", "1.0.0 (2026-01-01)\n* " + QByteArray(75, 'x') + "\n", ""},
      {"a continuation before any note", "1.0.0 (2026-01-01)\n  text\n", ""},
      {"a stray line", "1.0.0 (2026-01-01)\n* A.\nstray\n", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string news = folder + "/NEWS";
    const std::string output = folder + "/changelog";
    fs::remove(output);
    ASSERT_TRUE(WriteFile(news, c.News));
    const TCommandResult made = ChangelogFrom(news, output);
    if (c.Changelog.isEmpty()) {
      EXPECT_NE(made.ExitCode, 0);
      EXPECT_FALSE(fs::exists(output));
      continue;
    }
    ASSERT_EQ(made.ExitCode, 0) << made.Output.constData();
    EXPECT_EQ(ReadFile(QString::fromStdString(output)), c.Changelog);
  }
}

TEST(PackageSourceTest, DebianFolderBuildsWithDebhelperAndEveryHardeningFlag) {
  const QByteArray control = ReadSource("debian/control");
  EXPECT_TRUE(control.contains("debhelper-compat (= 13)")) << control.constData();
  EXPECT_TRUE(control.contains("\nRules-Requires-Root: no\n"));
  EXPECT_TRUE(control.contains("\nPackage: orvanto\n"));
  EXPECT_TRUE(control.contains("${shlibs:Depends}"));
  // The description's lines fit lintian's 80 columns.
  for (const QByteArray& line : control.split('\n')) EXPECT_LE(line.size(), 80) << line.constData();
  const QByteArray rules = ReadSource("debian/rules");
  EXPECT_TRUE(rules.contains("\nexport DEB_BUILD_MAINT_OPTIONS = hardening=+all\n")) << rules.constData();
  // (Debian 12's dpkg-buildflags lacks these two; hardening-check asks for control flow protection.)
  EXPECT_TRUE(rules.contains("-fstack-clash-protection -fcf-protection")) << rules.constData();
  EXPECT_TRUE(rules.contains("\tdh $@ --buildsystem=cmake+ninja\n"));
  for (const char* option : {"-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF", "-DORVANTO_BENCH=OFF"})
    EXPECT_TRUE(rules.contains(option)) << option;
  EXPECT_TRUE(QFileInfo(QStringLiteral(ORVANTO_SOURCE_DIR "/debian/rules")).isExecutable());
  EXPECT_EQ(ReadSource("debian/source/format"), "3.0 (native)\n");
}

TEST(PackageSourceTest, CopyrightFileAgreesWithLicenseAndMetadata) {
  const QByteArray copyright = ReadSource("debian/copyright");
  const QByteArray license = ReadSource("LICENSE");
  ASSERT_FALSE(license.isEmpty());
  EXPECT_TRUE(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  // The code: MIT, the holder of LICENSE, with LICENSE's terms word for word.
  EXPECT_TRUE(license.contains("\nCopyright (c) 2026 the Orvanto developers\n")) << license.constData();
  EXPECT_TRUE(copyright.contains("\nFiles: *\nCopyright: 2026 the Orvanto developers\nLicense: MIT\n")) << copyright.constData();
  const qsizetype terms = copyright.indexOf("\nLicense: MIT\n ");
  ASSERT_GT(terms, 0);
  const QByteArray mit = copyright.mid(terms + 14, copyright.indexOf("\n\n", terms) - terms - 14).replace("\n .\n", "\n\n");
  const QByteArray licenseTerms = license.mid(license.indexOf("Permission is hereby granted"));
  EXPECT_EQ(Words(mit), Words(licenseTerms));
  // The map data: Natural Earth's public domain and the world-atlas package's ISC licence,
  // each with its terms; every licence named has its paragraph.
  EXPECT_TRUE(copyright.contains("\nFiles: data/orvanto.kv8\n"));
  EXPECT_TRUE(copyright.contains("Natural Earth"));
  EXPECT_TRUE(copyright.contains("world-atlas 2.0.2"));
  EXPECT_TRUE(copyright.contains("2013-2019 Michael Bostock"));
  for (const char* name : {"MIT", "ISC", "public-domain"})
    EXPECT_EQ(copyright.count("\nLicense: " + QByteArray(name) + "\n "), 1) << name;
  // The metadata says the same licence and the same developers.
  const QByteArray metadata = ReadSource("packaging/orvanto.metainfo.xml.in");
  const QByteArray cmake = ReadSource("packaging/CMakeLists.txt");
  EXPECT_TRUE(cmake.contains("set(ORVANTO_LICENSE \"MIT\")"));
  EXPECT_TRUE(metadata.contains("<project_license>@ORVANTO_LICENSE@</project_license>"));
  EXPECT_TRUE(metadata.contains("<name>The Orvanto developers</name>"));
  EXPECT_TRUE(ReadSource("debian/control").contains("\nMaintainer: Orvanto developers <"));
}

// The package as scripts/package.sh builds it, into a folder of the build tree (the same one
// each run, so that ccache, where the build uses it, finds the objects of the last run).
TEST(DebianPackageTest, BuildsAndPassesLintianAndHardeningCheck) {
  ORV_REQUIRE_TOOL("dpkg-buildpackage");
  for (const char* tool : {"lintian", "hardening-check", "dpkg-deb"})
    ASSERT_FALSE(FindTool(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing: run scripts/install-deps.sh";
  const QString out = QStringLiteral(ORVANTO_BINARY_DIR "/package-test");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!QStringLiteral(ORVANTO_CXX_LAUNCHER).isEmpty() && !environment.contains(QStringLiteral("CMAKE_CXX_COMPILER_LAUNCHER")))
    environment.insert(QStringLiteral("CMAKE_CXX_COMPILER_LAUNCHER"), QStringLiteral(ORVANTO_CXX_LAUNCHER));
  const TCommandResult build = RunCommand(QStringLiteral(ORVANTO_SOURCE_DIR "/scripts/package.sh"), {out}, environment,
                                          QStringLiteral(ORVANTO_SOURCE_DIR), 3000000);
  ASSERT_TRUE(build.Finished) << build.Output.right(4000).constData();
  ASSERT_EQ(build.ExitCode, 0) << build.Output.right(8000).constData();
  const QStringList packages =
      QDir(out).entryList({QStringLiteral("orvanto_" ORVANTO_VERSION "_*.deb")}, QDir::Files);
  ASSERT_EQ(packages.size(), 1) << build.Output.right(4000).constData();
  const QString deb = out + u'/' + packages.front();
  const QString changes = QString(deb).replace(QStringLiteral(".deb"), QStringLiteral(".changes"));

  // lintian: not one error or warning.
  const TCommandResult lintian =
      RunCommand(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), changes},
                 QProcessEnvironment::systemEnvironment(), QString(), 600000);
  EXPECT_EQ(lintian.ExitCode, 0) << lintian.Output.constData();
  EXPECT_EQ(LintianComplaints(lintian.Output), QByteArrayList()) << lintian.Output.constData();

  // The program as installed: every hardening feature.
  const std::string unpacked = MakeDesktopTestFolder("package-unpacked-" + std::to_string(::getpid()));
  const TCommandResult extract = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, QString::fromStdString(unpacked)});
  ASSERT_EQ(extract.ExitCode, 0) << extract.Output.constData();
  // A program is marked for control flow protection only when every object linked into it is;
  // Debian 12's C start files are not, so there that one check cannot pass for any program
  // (dpkg's own fails it) and is left out, as scripts/package.sh does.
  const TCommandResult startFile = RunCommand(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                                     QStringLiteral("readelf -n \"$(c++ -print-file-name=Scrt1.o)\"")});
  const bool startFilesMarked = startFile.Output.contains("x86 feature: IBT, SHSTK");
  QStringList check = {QString::fromStdString(unpacked + "/usr/bin/orvanto")};
  if (!startFilesMarked) check.prepend(QStringLiteral("--nocfprotection"));
  const TCommandResult hardening = RunCommand(QStringLiteral("hardening-check"), check);
  EXPECT_EQ(hardening.ExitCode, 0) << hardening.Output.constData();
  const QByteArrayList features = hardening.Output.split('\n').mid(1);  // after the file's name
  for (const char* feature : {"Position Independent Executable: yes", "Stack protected: yes", "Fortify Source functions: yes",
                              "Read-only relocations: yes", "Immediate binding: yes"})
    EXPECT_TRUE(hardening.Output.contains(feature)) << feature << "\n" << hardening.Output.constData();
  if (startFilesMarked) {
    EXPECT_TRUE(hardening.Output.contains("Control flow integrity: yes")) << hardening.Output.constData();
  }
  for (const QByteArray& line : features) {
    if (startFilesMarked || !line.contains("Control flow integrity")) {
      EXPECT_FALSE(line.contains(": no")) << line.constData();
    }
  }
  // The program's own code is built for control flow protection all the same: its functions
  // begin with the marker instruction.
  const TCommandResult code = RunCommand(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("objdump -d \"$1\" | grep -c endbr64"),
                                                                QStringLiteral("sh"), check.last()});
  EXPECT_GT(code.Output.trimmed().toInt(), 1000) << code.Output.constData();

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
        QStringLiteral("./usr/share/doc/orvanto/changelog.gz"),
        QStringLiteral("./usr/share/orvanto/translations/orvanto_de.qm"),
        QStringLiteral("./usr/share/orvanto/translations/orvanto_pl.qm")})
    EXPECT_TRUE(contents.Output.contains(' ' + file.toUtf8() + '\n')) << file.toStdString() << "\n"
                                                                     << contents.Output.constData();
  // Nothing of the build's own: no test, benchmark or tool.
  EXPECT_EQ(contents.Output.count("./usr/bin/"), 2) << contents.Output.constData();  // the folder and the program

  // Installed into /usr, the menu entry finds the program on PATH; the copyright file is the
  // source's.
  const QByteArray entry = ReadFile(QString::fromStdString(unpacked) + QStringLiteral("/usr/share/applications/%1.desktop").arg(kAppId));
  EXPECT_TRUE(entry.contains("\nExec=orvanto\n")) << entry.constData();
  EXPECT_EQ(ReadFile(QString::fromStdString(unpacked + "/usr/share/doc/orvanto/copyright")), ReadSource("debian/copyright"));

  const TCommandResult depends = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
  // Computed from the program: its Qt libraries and the C++ run time; named: the platform plugins,
  // the fonts and the country names of every language.
  for (const char* package : {"libqt6widgets6", "libqt6svg6", "libqt6texttospeech6", "libstdc++6", "qt6-qpa-plugins", "fonts-liberation2", "iso-codes"})
    EXPECT_TRUE(depends.Output.contains(package)) << package << " in " << depends.Output.constData();
  const TCommandResult recommends = RunCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Recommends")});
  for (const char* package : {"qt6-wayland", "qt6-translations-l10n"})
    EXPECT_TRUE(recommends.Output.contains(package)) << package << " in " << recommends.Output.constData();
}

}  // namespace
}  // namespace orv::test
