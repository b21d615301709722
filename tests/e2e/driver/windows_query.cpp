/*
 * Wraps the Win32 calls the driver uses to inspect other processes' windows: reading text, title,
 * class and owner; listing top-level windows and descendants; and polling until a window appears
 * or goes. Calls that send a message go through send_with_timeout, so a target that does not
 * answer raises WindowError instead of blocking the driver. wait_for is the one polling loop, and
 * stays_absent and wait_gone are built on it. write_into_process copies a buffer into the target's
 * address space for messages whose parameter is a pointer.
 */
#include "windows_query.h"

#include <algorithm>

#include "arguments.h"
#include "text.h"

namespace {

// Each sent message may take up to 3 seconds; SMTO_ABORTIFHUNG also returns early for a window
// Windows already counts as hung.
constexpr UINT kSendTimeoutMs = 3000;
constexpr DWORD kPollMs = 40;

// EnumWindows callback: the LPARAM carries the vector, and returning TRUE keeps the enumeration
// going to the last window.
BOOL CALLBACK collect(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

// Depth first: each child is pushed before its own children, which come before its next sibling.
void add_descendants(HWND parent, std::vector<HWND>& list) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    list.push_back(child);
    add_descendants(child, list);
  }
}

}  // namespace

LRESULT send_with_timeout(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result))
    throw WindowError("window " + format_handle(hwnd) + " is gone or does not answer");
  return static_cast<LRESULT>(result);
}

std::string window_text(HWND hwnd) {
  auto length = static_cast<size_t>(send_with_timeout(hwnd, WM_GETTEXTLENGTH, 0, 0));
  // The extra element leaves room for the terminating null that WM_GETTEXT writes, and its size is
  // the buffer length passed on.
  std::wstring text(length + 1, L'\0');
  auto copied = static_cast<size_t>(
      send_with_timeout(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  // Keeps the smaller of the characters copied and the length asked first, so the null is dropped
  // and text that grew between the two messages is cut to the first length.
  text.resize(std::min(copied, length));
  return narrow(text);
}

std::string window_title(HWND hwnd) {
  // The reported length can exceed the real title, so the string is cut to the count
  // GetWindowTextW returns.
  std::wstring title(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  title.resize(
      static_cast<size_t>(GetWindowTextW(hwnd, title.data(), static_cast<int>(title.size()))));
  return narrow(title);
}

std::string window_class(HWND hwnd) {
  wchar_t name[256];
  int length = GetClassNameW(hwnd, name, 256);
  // A failed call returns 0 and gives an empty string; names longer than 255 characters come back
  // truncated.
  return narrow(std::wstring(name, static_cast<size_t>(length > 0 ? length : 0)));
}

DWORD owner_pid(HWND hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  return pid;
}

std::vector<HWND> top_level_windows() {
  std::vector<HWND> list;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&list));
  return list;
}

std::vector<HWND> descendants(HWND parent) {
  std::vector<HWND> list;
  add_descendants(parent, list);
  return list;
}

void require_window(HWND hwnd) {
  if (!IsWindow(hwnd)) throw WindowError("no window " + format_handle(hwnd));
}

HWND wait_for(const std::function<HWND()>& find, DWORD timeout_ms) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND hwnd = find()) return hwnd;
    // Unsigned subtraction keeps the elapsed time right when GetTickCount wraps, and find runs at
    // least once even with a timeout of 0.
    if (GetTickCount() - start >= timeout_ms) return nullptr;
    Sleep(kPollMs);
  }
}

bool stays_absent(const std::function<HWND()>& find, DWORD period_ms) {
  return wait_for(find, period_ms) == nullptr;
}

bool wait_gone(HWND hwnd, DWORD timeout_ms) {
  // The lambda gives the handle only once IsWindow is false, so a non-null result from wait_for
  // means the window is gone.
  return wait_for([hwnd] { return IsWindow(hwnd) ? nullptr : hwnd; }, timeout_ms) != nullptr;
}

void* write_into_process(HWND hwnd, const void* bytes, size_t size) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
  void* remote =
      process ? VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
              : nullptr;
  // Closes the process handle before throwing, so a failed write does not keep the handle open.
  bool written = remote && WriteProcessMemory(process, remote, bytes, size, nullptr);
  if (process) CloseHandle(process);
  if (!written) throw WindowError("cannot write into the window's process");
  return remote;
}
