#include "fetch_version_file.h"

#include <memory>

#include "download.h"
#include "worker_gate.h"

namespace quellor {
namespace {

// Held by the one live worker; the library stays loaded while it is, so this outlives the
// caller's FreeLibrary as long as needed.
WorkerGate worker_gate;

// What a worker thread owns: its share of the download and a reference to this library, so
// that the caller may free the library while a worker that it gave up on is still blocked.
struct Worker {
  std::shared_ptr<Download> download;
  HMODULE library;
};

DWORD WINAPI RunWorker(void* param) {
  const HMODULE library = static_cast<Worker*>(param)->library;
  {
    const std::unique_ptr<Worker> worker(static_cast<Worker*>(param));
    worker->download->Run();
  }
  worker_gate.Leave();
  FreeLibraryAndExitThread(library, 0);
}

HMODULE ReferenceThisLibrary() {
  HMODULE library = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&RunWorker),
                     &library);
  return library;
}

// The worker's thread, or null, with nothing left behind, when none may or can start. Everything
// that may throw is done before: an exception must not leave the gate held.
HANDLE StartWorker(std::unique_ptr<Worker> worker) {
  worker->library = ReferenceThisLibrary();
  if (!worker->library) return nullptr;
  if (!worker_gate.TryEnter()) {
    FreeLibrary(worker->library);
    return nullptr;
  }
  const HANDLE thread = CreateThread(nullptr, 0, RunWorker, worker.get(), 0, nullptr);
  if (!thread) {
    worker_gate.Leave();
    FreeLibrary(worker->library);
    return nullptr;
  }
  worker.release();  // the thread owns it now
  return thread;
}

}  // namespace

std::optional<std::string> FetchVersionFile(const char* url, DWORD deadline_ms) {
  const auto download = std::make_shared<Download>(url);
  const HANDLE thread = StartWorker(std::make_unique<Worker>(Worker{download, nullptr}));
  if (!thread) return std::nullopt;
  const bool ended = WaitForSingleObject(thread, deadline_ms) == WAIT_OBJECT_0;
  CloseHandle(thread);
  if (!ended) {
    download->Abandon();
    return std::nullopt;
  }
  if (!download->Opened()) return std::nullopt;
  return std::string(download->Response().Text());
}

}  // namespace quellor
