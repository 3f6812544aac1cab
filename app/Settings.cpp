#include "app/Settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/qt/QtDialogs.h"

namespace orv {

QString DefaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Ixo/Orvanto.ini");
}

namespace {
QString KeyPath(const std::string& key, const std::string& name) {
  return ToQString(key) + u'/' + ToQString(name);
}
}  // namespace

TSettingsStore::TSettingsStore(QString fileName)
    : File(std::move(fileName)), Settings(std::make_unique<QSettings>(File, QSettings::IniFormat)) {}

TSettingsStore::~TSettingsStore() = default;

bool TSettingsStore::OpenKey(const std::string& key, bool canCreate) {
  // A file with lines that cannot be read still gives the values it holds.
  if (canCreate) return true;
  Settings->beginGroup(ToQString(key));
  const bool exists = !Settings->childKeys().isEmpty() || !Settings->childGroups().isEmpty();
  Settings->endGroup();
  return exists;
}

bool TSettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value) {
  const QVariant v = Settings->value(KeyPath(key, name));
  if (!v.isValid() || !v.canConvert<QString>()) return false;
  value = FromQString(v.toString());
  return true;
}

bool TSettingsStore::ReadInteger(const std::string& key, const std::string& name, int32_t& value) {
  const QVariant v = Settings->value(KeyPath(key, name));
  if (!v.isValid()) return false;
  bool ok = false;
  const int number = v.toString().trimmed().toInt(&ok);
  if (!ok) return false;
  value = number;
  return true;
}

bool TSettingsStore::WriteInteger(const std::string& key, const std::string& name, int32_t value) {
  Settings->setValue(KeyPath(key, name), static_cast<int>(value));
  return Sync();
}

bool TSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value) {
  Settings->setValue(KeyPath(key, name), ToQString(value));
  return Sync();
}

bool TSettingsStore::Sync() {
  Settings->sync();
  if (Settings->status() == QSettings::FormatError) {
    // The file is written with every value read and without the lines that could not be read;
    // read afresh, a clean file reports no error.
    Settings = std::make_unique<QSettings>(File, QSettings::IniFormat);
  }
  return Settings->status() == QSettings::NoError;
}

}  // namespace orv
