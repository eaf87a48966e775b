/*
 * Turns marked-up text into a single line and hands it to the sink if one is set, or else to the
 * standard error stream. Write and Rich each cut their own markup into pieces, gather these in a
 * Line and print it once at the end. The sink is shared by the whole process and consulted twice
 * for a line: when it is built, to settle on colour, and when it is printed.
 */
#include "engine/platform/log.h"

#include <unistd.h>

#include <cstdio>
#include <map>

namespace engine {
namespace {

Log::Sink& TheSink() {
  static Log::Sink sink;
  return sink;
}

/// Gathers a line for whoever will read it: with colours for a terminal, plain for anything else.
class Line {
 public:
  Line() : colored_(!TheSink() && isatty(STDERR_FILENO) != 0) {}

  void Add(std::string_view text, std::string_view color = {}, bool bold = false) {
    static const std::map<std::string_view, int> kCodes{
        {"red", 31}, {"green", 32}, {"gold", 33}, {"cyan", 36}, {"white", 37}};
    const auto code = kCodes.find(color);
    if (colored_ && code != kCodes.end()) {
      text_ += fmt::format("\x1b[{};{}m{}\x1b[0m", bold ? 1 : 0, code->second, text);
    } else {
      text_ += text;
    }
  }

  void Print(Severity severity) const {
    if (TheSink()) {
      TheSink()(severity, text_);
      return;
    }
    const char* label = severity == Severity::kError ? "error: " : severity == Severity::kWarning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", label, text_).c_str(), stderr);
  }

 private:
  bool colored_;
  std::string text_;
};

}  // namespace

void Log::Write(Severity severity, std::string_view text) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  Line line;
  while (true) {
    const std::size_t open = text.find(kOpen);
    // A search that starts from npos fails as well, so testing the last result covers all three.
    // Text with an unfinished tag is then added as it stands.
    const std::size_t body = text.find('>', open);
    const std::size_t close = text.find(kClose, body);
    if (close == std::string_view::npos) break;
    line.Add(text.substr(0, open));
    line.Add(text.substr(body + 1, close - body - 1), text.substr(open + kOpen.size(), body - open - kOpen.size()));
    text.remove_prefix(close + kClose.size());
  }
  line.Add(text);
  line.Print(severity);
}

void Log::Rich(std::string_view markup) {
  Line line;
  while (!markup.empty()) {
    std::string_view field = markup.substr(0, markup.find(';'));
    // The last field may lack its semicolon, and the limit keeps the cut within the text. From
    // "arrow:red:b;" comes a bold red "->".
    markup.remove_prefix(std::min(field.size() + 1, markup.size()));
    const bool bold = field.ends_with(":b");
    if (bold) field.remove_suffix(2);
    const std::size_t colon = field.rfind(':');
    const std::string_view text = field.substr(0, colon);
    line.Add(text == "arrow" ? "->" : text, colon == std::string_view::npos ? "" : field.substr(colon + 1), bold);
  }
  line.Print(Severity::kInfo);
}

void Log::SetSink(Sink sink) { TheSink() = std::move(sink); }

}  // namespace engine
