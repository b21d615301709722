# The 32-bit Windows binaries, the deliverable.
set(WALLPAPER_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
