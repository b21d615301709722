#pragma once

#include <windows.h>
#include <wininet.h>

#include <atomic>
#include <string>
#include <utility>

#include "response_text.h"

namespace quellor {

// One HTTP download of the version file. Run() works on a worker thread, which alone opens,
// uses and closes the internet handles: a handle closed from another thread could be freed,
// and its value given to a later call, between the worker's last look and its next WinINet
// call. So a caller that stops waiting only calls Abandon(); a WinINet call that is already
// blocked ends when the server lets go (or the system's time-out passes), and Run() then stops.
class Download {
 public:
  explicit Download(std::string url) : url_(std::move(url)) {}
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  // The whole download, blocking. Appends what it reads to the response.
  void Run() noexcept;

  // Run() makes no further WinINet call once the one under way, if any, is back.
  void Abandon() { abandoned_.store(true); }

  // Meaningful once Run() has returned.
  bool Opened() const { return opened_; }
  const ResponseText& Response() const { return response_; }

 private:
  void ReadResponse(HINTERNET request) noexcept;

  const std::string url_;
  std::atomic<bool> abandoned_{false};
  bool opened_ = false;
  ResponseText response_;
};

}  // namespace quellor
