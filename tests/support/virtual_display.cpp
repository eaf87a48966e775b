/*
 * Starts Xvfb in a child process, reads its display number from a pipe, and stops it on
 * destruction.
 */
#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace support {

VirtualDisplay::VirtualDisplay() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe.");
  const std::string reply = std::to_string(ends[1]);
  server_ = fork();
  if (server_ == 0) {
    // Survives the exec, so the server also ends if the forking thread dies without running the
    // destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", reply.c_str(), "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset",
           nullptr);
    _exit(1);
  }
  // While this copy stays open, the read below could never see end of file if Xvfb exits early.
  close(ends[1]);
  // The server names its number once it is ready.
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
  close(ends[0]);
  // A reply of "99\n" gives ":99"; the initial ":" alone means no digit came.
  if (name_.size() == 1) throw std::runtime_error("Xvfb did not start.");
}

VirtualDisplay::~VirtualDisplay() {
  kill(server_, SIGTERM);
  // Reaps the child, so no zombie remains.
  waitpid(server_, nullptr, 0);
}

}  // namespace support
