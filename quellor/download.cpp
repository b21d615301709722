#include "download.h"

#include <algorithm>

namespace quellor {
namespace {

constexpr char kAgent[] = "Varnok Quellor";
// Always from the server, never from or into the local cache.
constexpr DWORD kOpenFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
// No chunk needs to be larger than the whole response may be.
constexpr DWORD kMaxChunk = ResponseText::kCapacity + 1;

// Closed by the thread that opened it, when it goes out of scope.
class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  ~InternetHandle() {
    if (handle_) InternetCloseHandle(handle_);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

}  // namespace

void Download::Run() noexcept {
  const InternetHandle root(
      InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!root.get() || abandoned_.load()) return;
  const InternetHandle request(
      InternetOpenUrlA(root.get(), url_.c_str(), nullptr, 0, kOpenFlags, 0));
  if (!request.get() || abandoned_.load()) return;
  opened_ = true;
  ReadResponse(request.get());
}

void Download::ReadResponse(HINTERNET request) noexcept {
  char chunk[kMaxChunk];
  DWORD available = 0;
  while (!abandoned_.load() && InternetQueryDataAvailable(request, &available, 0, 0) &&
         available > 0) {
    DWORD read = 0;
    if (!InternetReadFile(request, chunk, std::min(available, kMaxChunk), &read) || read == 0 ||
        !response_.Append(chunk, read)) {
      return;
    }
  }
}

}  // namespace quellor
