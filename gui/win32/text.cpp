/*
 * Converts between byte strings and UTF-16 by text kind: Interface text in the fixed code page
 * kInterfaceCodePage, every other kind in the system's ANSI code page. Conversions take two
 * passes, one to size and one to fill, and textExtent measures a string in a control's own font.
 */
#include "gui/win32/text.h"

namespace win32 {
namespace {

constexpr UINT kInterfaceCodePage = 1251;

UINT codePage(gui::TextKind kind) {
  return kind == gui::TextKind::Interface ? kInterfaceCodePage : CP_ACP;
}

}  // namespace

std::wstring widen(const std::string& bytes, gui::TextKind kind) {
  // Empty input returns at once, since a zero length would make the conversion call fail.
  if (bytes.empty()) return {};
  int size = static_cast<int>(bytes.size());
  int length = MultiByteToWideChar(codePage(kind), 0, bytes.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage(kind), 0, bytes.data(), size, text.data(), length);
  return text;
}

std::string narrow(const std::wstring& text, gui::TextKind kind) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length =
      WideCharToMultiByte(codePage(kind), 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage(kind), 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

SIZE textExtent(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  // The control's font is selected in so the size matches what the control draws; the old font is
  // restored before the DC is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

}  // namespace win32
