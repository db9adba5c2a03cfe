# The browser build's additions to the game's CMake project: tools/web/build.sh configures the
# same tree with emscripten and reads this file right after its project() call
# (CMAKE_PROJECT_INCLUDE), so the project's own CMake files need nothing for it.
#
# The libraries come from the cache folder that tools/web/libs.sh fills (CMAKE_FIND_ROOT_PATH);
# built static only, their CMake packages name their targets ...-static: the names the project
# links get an alias here.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "tools/web/web.cmake is for the browser build (emcmake cmake ...)")
endif()

find_package(SDL2 REQUIRED)
find_package(Vorbis REQUIRED)
# The mixer's static package leaves out the OGG decoder's own libraries.
set(SDL2_mixer_deps Vorbis::vorbisfile Vorbis::vorbis Ogg::ogg)
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES "${lib}::${lib}-static;${${lib}_deps}")
  endif()
endforeach()

# The game's errors (a level that does not load, a bad console line) are C++ exceptions, caught:
# WebAssembly's own exceptions (browsers since 2021), which cost nothing until one is thrown;
# emscripten's older kind sends every call that may throw through JavaScript.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions")
# A routine that awaits another hands over to it by a tail call (symmetric transfer), which
# WebAssembly has as a feature of its own: browsers have it since 2023 (Chrome 112, Firefox 121,
# Safari 18.2).
string(APPEND CMAKE_CXX_FLAGS " -mtail-call")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -mtail-call")
# The C++ library of emscripten 3.1.6 has C++20 coroutines as std::experimental only (its compiler
# takes them, with a deprecation warning) and no floating-point <charconv>: compat/ fills both in.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
string(APPEND CMAKE_CXX_FLAGS " -Wno-deprecated-experimental-coroutine")

set(LN_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LN_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    CACHE STRING "The font files packaged with the page, at the paths the game opens")

# The page: lantern-ninja.html with its .js, .wasm and .data (the asset folder at /assets beside
# the program, where the game looks first, and the fonts at their usual paths).
function(ln_web_page)
  # (SHELL: keeps each option with its value: CMake drops repeated options otherwise.)
  set(data "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
  foreach(font ${LN_WEB_FONTS})
    list(APPEND data "SHELL:--preload-file ${font}@${font}")
  endforeach()
  set_target_properties(lantern-ninja PROPERTIES SUFFIX ".html")
  target_link_options(lantern-ninja PRIVATE
    ${data}
    "SHELL:--shell-file ${LN_WEB_DIR}/shell.html"
    "SHELL:--pre-js ${LN_WEB_DIR}/page.js"
    -lidbfs.js
    -sENVIRONMENT=web
    # (Debian's emcc cannot run its HTML minifier; the page is small anyway.)
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
    # What CMake cannot pass on as it stands (the names of page-side functions start with $).
    "SHELL:@${LN_WEB_DIR}/link.rsp")
  # The data file is made when the page links: a changed asset links it again.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set_property(TARGET lantern-ninja APPEND PROPERTY LINK_DEPENDS ${LN_WEB_DIR}/shell.html ${LN_WEB_DIR}/page.js
    ${LN_WEB_DIR}/link.rsp ${assets})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ln_web_page)
