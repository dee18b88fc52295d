# The game for a web browser, built with emscripten against the sysroot of
# scripts/web-libs (./web does both). It makes blockboat.js, blockboat.wasm and
# blockboat.data (the English font and the ad settings, at the paths the game
# opens), and blockboat-ja.data: the Japanese font, fetched by the page only
# for a game in Japanese (web-pre.js.in). The page (page/index.html) sets up the
# global Module before it loads blockboat.js.

set(BLOCKBOAT_WEB_LATIN_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(BLOCKBOAT_WEB_JAPANESE_FONT /usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf)

configure_file(${CMAKE_SOURCE_DIR}/packaging/web-pre.js.in ${CMAKE_CURRENT_BINARY_DIR}/web-pre.js @ONLY)

# Settings whose values hold "$" (emscripten's names of its own JavaScript
# helpers) go through a response file, out of reach of make and the shell.
# SDL's audio needs these two, or the page fails once sound starts.
set(web_flags_file ${CMAKE_CURRENT_BINARY_DIR}/web-link-flags.rsp)
file(WRITE ${web_flags_file} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

target_link_options(blockboat PRIVATE
  "@${web_flags_file}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The optimiser would merge every function called from one place only into its
  # caller, whatever its size: the whole frame (loop pass, scene pass, physics
  # events, ...) became one 36 KB function. The browser's compiler guesses the
  # targets of virtual calls inside what it optimises, and when the battle brings
  # a new kind of object to such a call (the first hits, the first shots) it
  # throws that whole optimised function away at once: 3 to 4 ms on a fast desktop,
  # a missed refresh on a phone. Large functions stay functions of their own, so
  # only a small one is thrown away and made again.
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=200
  -sINITIAL_MEMORY=64MB
  # The page mounts the browser's database over the store folder (IDBFS) before main.
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,ccall,cwrap,UTF8ToString"
  # Every part of the game's and the engine's libraries, so the functions they export
  # to the page (EMSCRIPTEN_KEEPALIVE) are there even when nothing in the game calls them.
  "SHELL:-Wl,--whole-archive $<TARGET_FILE:blockboat_game> $<TARGET_FILE:blockboat_engine> -Wl,--no-whole-archive"
  "SHELL:--pre-js ${CMAKE_CURRENT_BINARY_DIR}/web-pre.js"
  "SHELL:--preload-file ${BLOCKBOAT_WEB_LATIN_FONT}@${BLOCKBOAT_WEB_LATIN_FONT}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/ads.json@${BLOCKBOAT_FALLBACK_DATA_DIR}/ads.json")
set_property(TARGET blockboat APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_BINARY_DIR}/web-pre.js ${CMAKE_SOURCE_DIR}/data/ads.json)

# The Japanese font as it is, under the name web-pre.js fetches.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/blockboat-ja.data
  COMMAND ${CMAKE_COMMAND} -E copy ${BLOCKBOAT_WEB_JAPANESE_FONT} ${CMAKE_CURRENT_BINARY_DIR}/blockboat-ja.data
  DEPENDS ${BLOCKBOAT_WEB_JAPANESE_FONT}
  COMMENT "Packing the Japanese font")
add_custom_target(blockboat_web_ja ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/blockboat-ja.data)

# The software rasteriser is written with SSE2, which emscripten turns into
# WebAssembly's 128-bit SIMD (every current browser has it; Safari since 16.4).
target_compile_options(blockboat_engine PUBLIC -msimd128 -msse2)
target_link_options(blockboat PRIVATE -msimd128)
