# The 64-bit Windows binaries.
set(WALLPAPER_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
