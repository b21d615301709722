// Loads quellor.dll the way the program does and runs update checks one after the other (one
// unless told), answering their message boxes. Prints one line per box and "returned<TAB>ms" each
// time iUpdate is back, then frees the library, says "freed" and prints "released<TAB>ms" once
// the library is unloaded and no thread is left but the main one, or "held" if that takes longer
// than the grace time. A thread that outlives the library and crashes shows as "crashed" and
// exit code 3. The 32-bit build also prints "stack<TAB>bytes" for each call, how far iUpdate
// moved the caller's stack pointer: 0 for cdecl, where the caller removes the arguments.
//
// quellor-probe DLL URL SELECTOR OWN_BUILD QUIET ANSWER [GRACE_SECONDS [CALLS]]
#include <windows.h>
// tlhelp32.h needs windows.h before it.
#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "box_watcher.h"

namespace {

using UpdateProc = std::int32_t(__cdecl*)(const char*, std::int32_t, const char*, std::int32_t);

#if defined(__i386__)
// Calls iUpdate like a cdecl caller, and reports in *moved how far the stack pointer stands from
// where that caller expects it after the call (a stdcall function would have popped 16 bytes).
extern "C" std::int32_t CallMeasuringStack(UpdateProc update, const char* url,
                                           std::int32_t selector, const char* own_build,
                                           std::int32_t quiet, std::int32_t* moved);
asm(R"(
  .text
  .globl _CallMeasuringStack
_CallMeasuringStack:
  pushl %ebp
  movl  %esp, %ebp
  pushl 24(%ebp)
  pushl 20(%ebp)
  pushl 16(%ebp)
  pushl 12(%ebp)
  call  *8(%ebp)
  leal  -16(%ebp), %ecx
  subl  %esp, %ecx
  movl  28(%ebp), %edx
  movl  %ecx, (%edx)
  movl  %ebp, %esp
  popl  %ebp
  ret
)");

void CallUpdate(UpdateProc update, const char* url, std::int32_t selector, const char* own_build,
                std::int32_t quiet) {
  std::int32_t moved = 0;
  CallMeasuringStack(update, url, selector, own_build, quiet, &moved);
  std::printf("stack\t%ld\n", static_cast<long>(moved));
}
#else
void CallUpdate(UpdateProc update, const char* url, std::int32_t selector, const char* own_build,
                std::int32_t quiet) {
  update(url, selector, own_build, quiet);
}
#endif

ULONGLONG ElapsedMs(ULONGLONG since) { return GetTickCount64() - since; }

void Report(const char* what, ULONGLONG ms) {
  std::printf("%s\t%llu\n", what, ms);
  std::fflush(stdout);
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS*) {
  std::printf("crashed\n");
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

int ThreadsOfThisProcess() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  int threads = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++threads;
  }
  CloseHandle(snapshot);
  return threads;
}

// FreeLibrary only drops our reference: a worker that is still running holds its own.
void WaitUntilLetGo(const char* module_name, DWORD grace_ms) {
  const ULONGLONG since = GetTickCount64();
  while (GetModuleHandleA(module_name) || ThreadsOfThisProcess() > 1) {
    if (ElapsedMs(since) > grace_ms) {
      std::printf("held\n");
      return;
    }
    Sleep(20);
  }
  Report("released", ElapsedMs(since));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr,
                 "usage: %s DLL URL SELECTOR OWN_BUILD QUIET ANSWER [GRACE_SECONDS [CALLS]]\n",
                 argv[0]);
    return 2;
  }
  SetUnhandledExceptionFilter(ReportCrash);
  const HMODULE library = LoadLibraryA(argv[1]);
  // Through the generic function type that GCC accepts for casts between function types.
  const auto update = library ? reinterpret_cast<UpdateProc>(reinterpret_cast<void (*)()>(
                                    GetProcAddress(library, "iUpdate")))
                              : nullptr;
  if (!update) {
    std::fprintf(stderr, "cannot bind iUpdate in %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  const auto selector = static_cast<std::int32_t>(std::strtol(argv[3], nullptr, 0));
  const auto quiet = static_cast<std::int32_t>(std::strtol(argv[5], nullptr, 0));
  const DWORD grace_ms = argc > 7 ? static_cast<DWORD>(std::atoi(argv[7])) * 1000 : 5000;
  const int calls = argc > 8 ? std::atoi(argv[8]) : 1;
  {
    BoxWatcher watcher(argv[6]);
    for (int call = 0; call < calls; ++call) {
      const ULONGLONG since = GetTickCount64();
      CallUpdate(update, argv[2], selector, argv[4], quiet);
      Report("returned", ElapsedMs(since));
    }
  }
  FreeLibrary(library);
  std::printf("freed\n");
  std::fflush(stdout);
  WaitUntilLetGo("quellor.dll", grace_ms);
  return 0;
}
