#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace engine {
namespace {

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class File {
 public:
  File(const std::filesystem::path& path, int flags)
      : descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor); }

  const int descriptor;
};

/// Pipes, devices and sockets, which a text is never read from.
class NotAFile : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int /*condition*/) const override { return "Not a regular file"; }
};

}  // namespace

// Opening waits for nothing, since a pipe would wait for a writer for ever, and only a regular file is read, since a
// device may never end.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  const File file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  Checked(fstat(file.descriptor, &status));
  if (S_ISDIR(status.st_mode)) throw std::system_error(EISDIR, std::generic_category());
  static const NotAFile kNotAFile;
  if (!S_ISREG(status.st_mode)) throw std::system_error(1, kNotAFile);
  std::string text;
  std::array<char, 16384> block{};
  while (const ssize_t size = Checked(read(file.descriptor, block.data(), block.size())))
    text.append(block.data(), size);
  return text;
}

void WriteFileDurably(const std::filesystem::path& path, std::string_view text) {
  const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!text.empty()) text.remove_prefix(Checked(write(file.descriptor, text.data(), text.size())));
  Checked(fsync(file.descriptor));
}

void SyncFolder(const std::filesystem::path& path) { Checked(fsync(File(path, O_RDONLY | O_DIRECTORY).descriptor)); }

}  // namespace engine
