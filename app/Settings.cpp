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
  if (Settings->status() == QSettings::FormatError) return false;
  if (canCreate) return true;
  Settings->beginGroup(ToQString(key));
  const bool exists = !Settings->childKeys().isEmpty() || !Settings->childGroups().isEmpty();
  Settings->endGroup();
  return exists;
}

bool TSettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value) {
  if (Settings->status() == QSettings::FormatError) return false;
  const QVariant v = Settings->value(KeyPath(key, name));
  if (!v.isValid() || !v.canConvert<QString>()) return false;
  value = FromQString(v.toString());
  return true;
}

bool TSettingsStore::ReadInteger(const std::string& key, const std::string& name, int32_t& value) {
  if (Settings->status() == QSettings::FormatError) return false;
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
  Settings->sync();
  return Settings->status() == QSettings::NoError;
}

bool TSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value) {
  Settings->setValue(KeyPath(key, name), ToQString(value));
  Settings->sync();
  return Settings->status() == QSettings::NoError;
}

}  // namespace orv
