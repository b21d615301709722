/*
 * Splits a command's words into positional values and options, checking each option against the
 * command's accepted spellings. Typed accessors then read them and throw UsageError on a missing
 * or malformed value. Numbers and window handles share one strict unsigned parser. format_handle
 * prints a handle in a form parse_handle reads back.
 */
#include "arguments.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A bare "--" and a word like "-5" are positional, so negative numbers pass as values.
bool is_option(const std::string& word) { return word.size() > 2 && word.compare(0, 2, "--") == 0; }

// Rejects empty input, a lone "0x" and trailing characters. In base 16, "0x1f" gives 31, while
// "12a" in base 10 throws "not a number: 12a".
unsigned long long parse_unsigned(const std::string& word, int base, const char* what) {
  const char* digits = word.c_str();
  if (base == 16 && (word.rfind("0x", 0) == 0 || word.rfind("0X", 0) == 0)) digits += 2;
  char* end = nullptr;
  unsigned long long value = std::strtoull(digits, &end, base);
  if (*digits == '\0' || *end != '\0') throw UsageError(std::string("not ") + what + ": " + word);
  return value;
}

}  // namespace

// Words keep their order. When a spelling is accepted both bare and with "=", the bare form wins.
// The word after a value option is always taken as its value, even if it starts with "--".
Arguments::Arguments(const std::vector<std::string>& words,
                     const std::vector<std::string>& accepted) {
  auto knows = [&](const std::string& spelling) {
    return std::find(accepted.begin(), accepted.end(), spelling) != accepted.end();
  };
  for (size_t i = 0; i < words.size(); ++i) {
    if (!is_option(words[i])) {
      positional_.push_back(words[i]);
      continue;
    }
    std::string name = words[i].substr(2);
    if (knows(name)) {
      options_.emplace_back(name, "");
    } else if (!knows(name + "=")) {
      throw UsageError("unknown option --" + name);
    } else if (i + 1 == words.size()) {
      throw UsageError("--" + name + " needs a value");
    } else {
      options_.emplace_back(name, words[++i]);
    }
  }
}

// Missing positional values are caught here, and too many are caught by expect_positional.
const std::string& Arguments::text(size_t index) const {
  if (index >= positional_.size()) throw UsageError("missing argument");
  return positional_[index];
}

long long Arguments::number(size_t index) const { return parse_number(text(index)); }

HWND Arguments::handle(size_t index) const { return parse_handle(text(index)); }

// Returns the first occurrence when an option is repeated.
std::optional<std::string> Arguments::option(const std::string& name) const {
  for (const auto& [key, value] : options_)
    if (key == name) return value;
  return std::nullopt;
}

// The fallback applies only when the option is absent; a present but malformed value throws.
long long Arguments::number_option(const std::string& name, long long fallback) const {
  auto value = option(name);
  return value ? parse_number(*value) : fallback;
}

// True whenever the option appears, whatever value it carries.
bool Arguments::flag(const std::string& name) const { return option(name).has_value(); }

void Arguments::expect_positional(size_t count) const {
  if (positional_.size() > count) throw UsageError("unexpected argument: " + positional_[count]);
}

// The sign is stripped before the prefix check, so "-0x10" gives -16.
long long parse_number(const std::string& word) {
  bool negative = !word.empty() && word[0] == '-';
  std::string digits = negative ? word.substr(1) : word;
  bool hex = digits.rfind("0x", 0) == 0 || digits.rfind("0X", 0) == 0;
  auto value = static_cast<long long>(parse_unsigned(digits, hex ? 16 : 10, "a number"));
  return negative ? -value : value;
}

// Always base 16, with the prefix optional, so "10" means 0x10.
HWND parse_handle(const std::string& word) {
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(parse_unsigned(word, 16, "a window handle")));
}

// The longest output is "0x" plus 16 hex digits, which fits the 32-byte buffer.
std::string format_handle(HWND hwnd) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
  return buffer;
}
