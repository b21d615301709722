# Wine environment for running the Windows binaries; sourced, not run.
# Each architecture has a private prefix outside the repo (a win32 and a win64 prefix cannot
# share a folder) with one virtual desktop named "shell", so the program and the test driver
# see each other's windows. Loaders are called by their paths: /usr/bin/wine picks the 32-bit
# loader whenever wine32 is installed, even where it cannot run.
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE_PREFIXES_DIR=${WALLPAPER_WINEPREFIXES:-${XDG_CACHE_HOME:-$HOME/.cache}/wallpaper-wine-prefixes}
WINE_DESKTOP_SIZE=${WINE_DESKTOP_SIZE:-1024x768}

wine_loader() {
  case "$1" in
    win32) echo /usr/lib/wine/wine ;;
    win64) echo /usr/lib/wine/wine64 ;;
  esac
}

# The Windows architectures whose Wine loader starts on this machine, 64-bit first.
wine_runnable_archs() {
  local arch
  for arch in win64 win32; do
    "$(wine_loader "$arch")" --version >/dev/null 2>&1 </dev/null && echo "$arch"
  done
  return 0
}

# Chooses the architecture the Wine calls that follow run: exports the prefix, the loader
# (WALLPAPER_WINE, also WINELOADER for the processes Wine starts itself) and WINEARCH.
wine_use_arch() {
  export WINEARCH=$1
  export WINEPREFIX=$WINE_PREFIXES_DIR/$1
  WALLPAPER_WINE=$(wine_loader "$1")
  export WALLPAPER_WINE WINELOADER=$WALLPAPER_WINE
}

# Starts a private Xvfb unless one of ours already serves the display, and exports DISPLAY.
# A server killed without cleaning up leaves its lock and socket behind; those are cleared.
wine_start_xvfb() {
  local n=${WALLPAPER_XVFB_DISPLAY:-97}
  local lock=/tmp/.X$n-lock socket=/tmp/.X11-unix/X$n pid=""
  [ -f "$lock" ] && pid=$(tr -dc '0-9' <"$lock")
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    rm -f "$lock" "$socket"
    Xvfb ":$n" -screen 0 "${WINE_DESKTOP_SIZE}x24" -nolisten tcp >/dev/null 2>&1 &
    for _ in $(seq 100); do [ -e "$socket" ] && break; sleep 0.1; done
  fi
  export DISPLAY=":$n"
}

# Creates the chosen architecture's prefix once; later calls only make sure it is there.
wine_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.wallpaper-ready" ]; then
    log "creating Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 120 "$WALLPAPER_WINE" wineboot -i >/dev/null 2>&1 </dev/null || true
    timeout 60 "$WALLPAPER_WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f \
      >/dev/null 2>&1 </dev/null
    timeout 60 "$WALLPAPER_WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell \
      /d "$WINE_DESKTOP_SIZE" /f >/dev/null 2>&1 </dev/null
    timeout 30 wineserver -w || true
    touch "$WINEPREFIX/.wallpaper-ready"
  fi
}
