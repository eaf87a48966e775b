#pragma once

#include <sys/types.h>

#include <string>

namespace support {

/// An X server of its own, with nothing on it, for as long as this exists. Throws when Xvfb does not start.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  pid_t server_;
  std::string name_ = ":";
};

}  // namespace support
