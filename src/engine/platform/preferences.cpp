#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// Going on without a text that exists would overwrite it with the defaults.
std::optional<std::string> ReadOrStop(const fs::path& path) {
  try {
    return ReadFile(path);
  } catch (const std::system_error& error) {
    throw FatalError(fmt::format("Cannot read {}: {}.", path.string(), error.code().message()));
  }
}

/// Nothing for a file that is missing or cannot be read.
std::optional<std::string> ReadIfAble(const fs::path& path) {
  try {
    return ReadFile(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

/// A second name costs no room on the disk, which may be full; a copy is the way where links cannot be made.
void AddName(const fs::path& path, const fs::path& name) {
  std::error_code no_links;
  fs::create_hard_link(path, name, no_links);
  if (no_links) WriteFileDurably(name, ReadFile(path).value_or(""));
}

}  // namespace

// A game that cannot save would be played and then lost, so it does not begin. A folder that fills up or goes away
// later is reported by the flush.
Preferences::Preferences() : folder_(Engine::Current().Options().data_dir / "prefs") {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (!error && !fs::is_directory(folder_, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error && access(folder_.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  if (error) throw FatalError(fmt::format("Cannot save in {}: {}.", folder_.string(), error.message()));
  // The lock is on the folder itself, and dies with the process.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw FatalError(fmt::format("Another game is already running on {}.", folder_.parent_path().string()));
  }
}

Preferences::~Preferences() {
  if (lock_ >= 0) close(lock_);
}

std::optional<std::string> Preferences::Get(const std::string& key) {
  if (!entries_.contains(key)) entries_.emplace(key, Entry{ReadOrStop(PathOf(key))});
  return entries_[key].text;
}

void Preferences::Set(const std::string& key, std::string text) {
  Entry& entry = entries_[key];
  if (entry.text != text) entry = {std::move(text), true};
}

std::optional<std::string> Preferences::GetBackup(const std::string& key) const {
  return ReadOrStop(WithSuffix(PathOf(key), ".bak"));
}

fs::path Preferences::SetAside(const std::string& key) {
  entries_[key] = {};
  return MarkAside(PathOf(key));
}

fs::path Preferences::SetBackupAside(const std::string& key) { return MarkAside(WithSuffix(PathOf(key), ".bak")); }

bool Preferences::Flush() {
  OnFlush.Raise();
  try {
    for (auto& [key, entry] : entries_) {
      if (entry.changed && entry.text) Store(key, *entry.text);
      entry.changed = false;
    }
  } catch (const std::system_error& error) {
    if (!std::exchange(failing_, true)) {
      Log::Error("Cannot save to {}: {}. What was saved before is safe, and the game will try again.", folder_.string(),
                 error.code().message());
    }
    return false;
  }
  failing_ = false;
  return true;
}

fs::path Preferences::PathOf(const std::string& key) const { return folder_ / key; }

// A text that is already kept is not kept twice, so that one that is set aside at every start does not pile up. One
// that cannot be read cannot be told from the others, and gets a name of its own.
fs::path Preferences::MarkAside(const fs::path& path) {
  std::error_code error;
  const std::optional<std::string> text = ReadIfAble(path);
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    if (text && ReadIfAble(aside) == text) break;
  }
  aside_[path] = aside;
  return aside;
}

void Preferences::KeepAside(const fs::path& path) {
  const auto found = aside_.find(path);
  if (found != aside_.end() && fs::exists(path) && !fs::exists(found->second)) AddName(path, found->second);
}

void Preferences::Store(const std::string& key, const std::string& text) {
  const fs::path path = PathOf(key);
  const fs::path fresh = WithSuffix(path, ".tmp");
  fs::create_directories(folder_);
  try {
    WriteFileDurably(fresh, text);
  } catch (const std::system_error&) {
    // A full disk leaves part of the text behind, which is nobody's save.
    std::error_code ignored;
    fs::remove(fresh, ignored);
    throw;
  }
  // Damaged texts are kept under their own names before anything replaces them; only a whole text becomes the
  // backup, and a damaged backup goes once the key holds a whole text again.
  const fs::path backup = WithSuffix(path, ".bak");
  KeepAside(path);
  KeepAside(backup);
  const bool backs_up = !aside_.contains(path) && fs::exists(path);
  if (backs_up) {
    // The old text gets its second name first, so that the key's own name is never missing.
    const fs::path old = WithSuffix(path, ".old");
    fs::remove(old);
    AddName(path, old);
    fs::rename(old, backup);
  }
  fs::rename(fresh, path);
  if (!backs_up && aside_.contains(backup)) fs::remove(backup);
  SyncFolder(folder_);
  aside_.erase(path);
  aside_.erase(backup);
}

}  // namespace engine
