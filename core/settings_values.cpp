/*
 * Converts settings-file texts to and from integers, colours and hot key shortcuts. One table of
 * named colours serves colorFromName, colorToString and the colour box list, and parseInteger
 * backs both flags and unnamed colours. Shortcut text is modifier prefixes then a key name;
 * digits, letters, keypad digits, function keys and a short table have fixed names, and every
 * other key is asked of the KeyNames object.
 */
#include "core/settings_values.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/errors.h"

namespace core {
namespace {

// ASCII only: the texts are ANSI, and a locale's folding must not touch bytes from 0x80 up.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first, so std::equal never reads past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // substr stops at the text's end, so a text shorter than the prefix fails on size.
  return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The whole text as an unsigned number in the given base, without sign or prefix.
std::optional<std::uint32_t> parseDigits(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  // An empty text, trailing characters or a value beyond 32 bits all fail; from_chars takes no
  // sign for an unsigned value, so "--5" fails too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

constexpr std::int32_t systemColor(std::uint32_t index) {
  // Index 8 gives 0x80000008, so every system colour is negative as a signed value.
  return static_cast<std::int32_t>(0x80000000u + index);
}

// colorToString returns the first name whose value matches, so the order decides between entries
// of equal value and also sets the colour box's order.
constexpr ColorChoice kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", systemColor(10)},
    {"clActiveCaption", systemColor(2)},
    {"clAppWorkSpace", systemColor(12)},
    {"clBackground", systemColor(1)},
    {"clBtnFace", systemColor(15)},
    {"clBtnHighlight", systemColor(20)},
    {"clBtnShadow", systemColor(16)},
    {"clBtnText", systemColor(18)},
    {"clCaptionText", systemColor(9)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", systemColor(27)},
    {"clGradientInactiveCaption", systemColor(28)},
    {"clGrayText", systemColor(17)},
    {"clHighlight", systemColor(13)},
    {"clHighlightText", systemColor(14)},
    {"clHotLight", systemColor(26)},
    {"clInactiveBorder", systemColor(11)},
    {"clInactiveCaption", systemColor(3)},
    {"clInactiveCaptionText", systemColor(19)},
    {"clInfoBk", systemColor(24)},
    {"clInfoText", systemColor(23)},
    {"clMenu", systemColor(4)},
    {"clMenuBar", systemColor(30)},
    {"clMenuHighlight", systemColor(29)},
    {"clMenuText", systemColor(7)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", systemColor(0)},
    {"cl3DDkShadow", systemColor(21)},
    {"cl3DLight", systemColor(22)},
    {"clWindow", systemColor(5)},
    {"clWindowFrame", systemColor(6)},
    {"clWindowText", systemColor(8)},
};

struct Modifier {
  std::string_view prefix;
  std::uint16_t flag;
};

// In the order they are written.
constexpr Modifier kModifiers[] = {
    {"Shift+", kShortCutShift}, {"Ctrl+", kShortCutCtrl}, {"Alt+", kShortCutAlt}};
// Tried only after the three written forms, and it sets the same flag as "Ctrl+".
constexpr Modifier kCtrlAlias = {"^", kShortCutCtrl};

// Removes one leading modifier prefix and adds its flag; false when the text starts with none.
bool takeModifier(std::string_view& text, std::uint16_t& flags) {
  auto takes = [&](const Modifier& modifier) {
    if (!startsWithIgnoringCase(text, modifier.prefix)) return false;
    text.remove_prefix(modifier.prefix.size());
    flags |= modifier.flag;
    return true;
  };
  // any_of stops at the first matching prefix, so each call removes at most one; a repeated prefix
  // just sets its flag again.
  return std::any_of(std::begin(kModifiers), std::end(kModifiers), takes) || takes(kCtrlAlias);
}

struct NamedKey {
  std::uint8_t key;
  std::string_view name;
};

constexpr NamedKey kNamedKeys[] = {
    {0x08, "BkSp"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
    {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
    {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"},
};

constexpr std::uint8_t kKeypad0 = 0x60;
constexpr std::uint8_t kKeypad9 = 0x69;
constexpr std::uint8_t kF1 = 0x70;
constexpr std::uint8_t kF24 = 0x87;

// The names that do not depend on the keyboard layout; nullopt for the keys the layout names.
std::optional<std::string> fixedKeyName(std::uint8_t key) {
  // For letters and main-row digits the key code itself is the name's single character.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
    return std::string(1, static_cast<char>(key));
  }
  if (key >= kKeypad0 && key <= kKeypad9)
    return std::string(1, static_cast<char>('0' + key - kKeypad0));
  // Numbered from kF1: code 0x7B gives "F12".
  if (key >= kF1 && key <= kF24) return "F" + std::to_string(key - kF1 + 1);
  auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                            [key](const NamedKey& entry) { return entry.key == key; });
  if (named == std::end(kNamedKeys)) return std::nullopt;
  return std::string(named->name);
}

std::string keyName(std::uint8_t key, const KeyNames& names) {
  auto fixed = fixedKeyName(key);
  // Only keys without a fixed name reach the layout.
  return fixed ? *fixed : names.keyName(key);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
  // On an all-blank text find_first_not_of gives npos, which min turns into removing the whole
  // text.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (negative || text.front() == '+')) text.remove_prefix(1);

  std::optional<std::uint32_t> magnitude;
  if (startsWithIgnoringCase(text, "$")) {
    // Hexadecimal has no signed limit: "$FFFFFFFF" gives -1, and "-$1" gives -1 as well.
    magnitude = parseDigits(text.substr(1), 16);
  } else if (startsWithIgnoringCase(text, "0x")) {
    magnitude = parseDigits(text.substr(2), 16);
  } else {
    magnitude = parseDigits(text, 10);
    // Decimal keeps the signed range: "2147483648" fails while "-2147483648" passes.
    std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude && *magnitude > limit) return std::nullopt;
  }
  if (!magnitude) return std::nullopt;
  // Unsigned negation wraps, which is what a hexadecimal pattern with a sign means.
  return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::optional<bool> parseFlag(std::string_view text) {
  auto value = parseInteger(text);
  if (!value) return std::nullopt;
  // "0" and "-0" are false; any other integer, negative ones included, is true.
  return *value != 0;
}

std::optional<std::int32_t> colorFromName(std::string_view name) {
  auto found = std::find_if(
      std::begin(kColors), std::end(kColors),
      [name](const ColorChoice& entry) { return equalsIgnoringCase(entry.name, name); });
  if (found == std::end(kColors)) return std::nullopt;
  // Case is ignored, so "CLRED" finds the same entry as "clRed".
  return found->value;
}

std::string colorToString(std::int32_t color) {
  auto found = std::find_if(std::begin(kColors), std::end(kColors),
                            [color](const ColorChoice& entry) { return entry.value == color; });
  if (found != std::end(kColors)) return std::string(found->name);
  std::string text = "$00000000";
  auto bits = static_cast<std::uint32_t>(color);
  // Digits fill from the right and stop once the remaining bits are zero, keeping the template's
  // leading zeros: 0x1234 becomes "$00001234".
  for (auto digit = text.rbegin(); bits != 0; ++digit, bits >>= 4) {
    *digit = "0123456789ABCDEF"[bits & 0xF];
  }
  return text;
}

std::vector<ColorChoice> standardAndSystemColors() {
  constexpr std::int32_t kNone = 0x1FFFFFFF;
  constexpr std::int32_t kDefault = 0x20000000;
  std::vector<ColorChoice> choices;
  for (const ColorChoice& entry : kColors) {
    // The two special values are filtered by value, not by name.
    if (entry.value != kNone && entry.value != kDefault) choices.push_back(entry);
  }
  return choices;
}

std::int32_t stringToColor(std::string_view text) {
  if (auto named = colorFromName(text)) return *named;
  // A name is tried before a number; text that is neither throws, and the exception reaches the
  // caller.
  if (auto number = parseInteger(text)) return *number;
  throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string shortCutToText(std::uint16_t shortcut, const KeyNames& names) {
  if (shortcut == 0) return {};
  std::string name = keyName(static_cast<std::uint8_t>(shortcut & 0xFF), names);
  // A key with no name gives empty text even when modifiers are set, so no bare "Ctrl+" is ever
  // written.
  if (name.empty()) return {};
  std::string text;
  for (const Modifier& modifier : kModifiers) {
    // Prefixes always come out as Shift, Ctrl, Alt, whatever order they were read in.
    if (shortcut & modifier.flag) text += modifier.prefix;
  }
  return text + name;
}

std::uint16_t textToShortCut(std::string_view text, const KeyNames& names) {
  std::uint16_t flags = 0;
  // Strips leading prefixes in any order and number.
  while (takeModifier(text, flags)) {
  }
  // An empty text or one holding only modifiers gives 0.
  if (text.empty()) return 0;
  // Lowest code first; stopping at the first match keeps the layout's names from being asked for
  // more keys than needed.
  for (unsigned key = 0x08; key <= 0xFF; ++key) {
    // Codes below 0x08 are never tried, so they cannot be read back from text.
    if (equalsIgnoringCase(keyName(static_cast<std::uint8_t>(key), names), text)) {
      return static_cast<std::uint16_t>(flags | key);
    }
  }
  return 0;
}

}  // namespace core
