#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/event.h"

namespace engine {

/// Texts by key, held in memory until a flush and stored one file per key in `<data folder>/prefs`.
/// A flush replaces a file whole or not at all, and keeps the version before it as `<key>.bak`.
class Preferences : public System {
 public:
  /// Throws `FatalError` when another game is using the folder.
  Preferences();
  ~Preferences() override;

  static Preferences& Current() { return Engine::Current().Use<Preferences>(); }

  /// Nothing when the key was never stored.
  std::optional<std::string> Get(const std::string& key);
  void Set(const std::string& key, std::string text);

  /// The text before the last flush that changed it.
  std::optional<std::string> GetBackup(const std::string& key) const;

  /// Gives a damaged text a name of its own, which it returns, so that it is neither overwritten nor made the backup.
  /// It stays where it is until the flush that stores the key's next text, so that a start that ends before that
  /// finds it again.
  std::filesystem::path SetAside(const std::string& key);
  std::filesystem::path SetBackupAside(const std::string& key);

  /// Writes what changed. A failure is logged once, leaves the stored text whole, and is tried again next time.
  bool Flush();

  /// Raised as a flush begins, for whoever holds a text back to set it.
  Event<> OnFlush;

 private:
  struct Entry {
    std::optional<std::string> text;
    bool changed = false;
  };

  std::filesystem::path PathOf(const std::string& key) const;
  std::filesystem::path MarkAside(const std::filesystem::path& path);
  void KeepAside(const std::filesystem::path& path);
  void Store(const std::string& key, const std::string& text);

  std::filesystem::path folder_;
  int lock_ = -1;
  bool failing_ = false;
  std::map<std::string, Entry> entries_;
  std::map<std::filesystem::path, std::filesystem::path> aside_;  // Damaged files, and the names they are kept by.
};

}  // namespace engine
