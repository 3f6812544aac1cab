#pragma once
// The settings store that takes the place of the per-user registry: one INI file in the user's
// configuration folder, keys named like registry keys ("Software/Ixo/Orvanto") with their
// values beneath them. Reads and writes report failure instead of throwing; the callers
// ignore failures the way they would ignore registry errors. A file with lines that cannot be
// read gives the values it holds, and the first write makes it a clean file with those values.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

class QSettings;

namespace orv {

inline constexpr const char* kIxoKey = "Software/Ixo";
inline constexpr const char* kOrvantoKey = "Software/Ixo/Orvanto";
inline constexpr const char* kDevHomeValue = "DevHome";
inline constexpr const char* kDirectoryValue = "Directory";
inline constexpr const char* kSplashScreenValue = "SplashScreen";

// "<user's configuration folder>/Ixo/Orvanto.ini" (the folder follows XDG_CONFIG_HOME).
QString DefaultSettingsFile();

class TSettingsStore {
 public:
  explicit TSettingsStore(QString fileName);
  ~TSettingsStore();
  TSettingsStore(const TSettingsStore&) = delete;
  TSettingsStore& operator=(const TSettingsStore&) = delete;

  // Whether the key can be used. Without canCreate the key must already hold a value; with
  // it, a missing key counts as made (it appears in the file with its first value).
  bool OpenKey(const std::string& key, bool canCreate);
  // False when the value is missing or the store cannot be read.
  bool ReadString(const std::string& key, const std::string& name, std::string& value);
  // False when the value is missing, unreadable or not an integer.
  bool ReadInteger(const std::string& key, const std::string& name, int32_t& value);
  // Writes the value and flushes the file; false when the file cannot be written.
  bool WriteInteger(const std::string& key, const std::string& name, int32_t value);
  bool WriteString(const std::string& key, const std::string& name, const std::string& value);

  const QString& FileName() const { return File; }

 private:
  // Writes the file; false when it cannot be written.
  bool Sync();

  QString File;
  std::unique_ptr<QSettings> Settings;
};

}  // namespace orv
