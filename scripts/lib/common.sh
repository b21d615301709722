# Shared paths and helpers for the project's scripts; sourced, not run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
NATIVE_DIR=$BUILD_DIR/native
# The Windows builds: win32 (i686, the deliverable) and win64 (x86_64). Each has a program
# folder $BUILD_DIR/<arch> and a cross build folder $BUILD_DIR/cross-<arch>.
WINDOWS_ARCHS=(win32 win64)
# Third-party libraries cross-built for Windows live outside the repo.
DEPS_DIR=${WALLPAPER_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/wallpaper-deps}
JOBS=$(nproc 2>/dev/null || echo 2)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

log() { printf '== %s\n' "$*" >&2; }

# The toolchain file of a Windows architecture.
toolchain_file() {
  case "$1" in
    win32) echo "$ROOT/cmake/mingw-i686.cmake" ;;
    win64) echo "$ROOT/cmake/mingw-x86_64.cmake" ;;
  esac
}

# Whether this machine executes 32-bit x86 Linux programs: runs a 96-byte i386 ELF that
# exits with 42. Kernels built or booted without 32-bit emulation refuse it.
can_run_32bit() {
  local probe status=0
  probe=$(mktemp)
  printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000' >"$probe"
  printf '\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000' >>"$probe"
  printf '\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000' >>"$probe"
  printf '\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010' >>"$probe"
  printf '\140\000\000\000\140\000\000\000\005\000\000\000\000\020\000\000' >>"$probe"
  # mov eax, 1 (exit); mov ebx, 42; int 0x80; then padding to 96 bytes
  printf '\270\001\000\000\000\273\052\000\000\000\315\200' >>"$probe"
  chmod +x "$probe"
  "$probe" 2>/dev/null || status=$?
  rm -f "$probe"
  [ "$status" -eq 42 ]
}
