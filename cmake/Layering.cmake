cmake_minimum_required(VERSION 3.20)
# The layering of the code: src/engine is the only code that includes SDL or
# Box2D, and it includes nothing of the game above it (only "engine/..." and
# its own folder's headers). Run as `cmake -DROOT=<source tree> -P Layering.cmake`;
# it names every offending line and fails when there is one.
if(NOT ROOT)
  message(FATAL_ERROR "Layering.cmake: pass -DROOT=<source tree>")
endif()

set(faults)

# Outside the engine: the game, its tools and fuzz targets, and the tests of
# everything but the engine (the engine's own tests may build SDL surfaces,
# and so may the shared helpers only they include, listed here).
set(engine_test_helpers
  tests/support/Shot.h  # the drawing tests' screenshots, read back with SDL_image
)
file(GLOB_RECURSE outside LIST_DIRECTORIES false
  ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
  ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
foreach(file ${outside})
  file(RELATIVE_PATH rel ${ROOT} ${file})
  if(rel MATCHES "^(src/engine|tests/engine_[^/]*)/" OR rel IN_LIST engine_test_helpers)
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|box2d/)")
  foreach(line ${lines})
    list(APPEND faults "${rel}: ${line}  (only src/engine may include SDL or Box2D)")
  endforeach()
endforeach()

# Inside the engine: quoted includes name "engine/..." or a header beside the file.
file(GLOB_RECURSE inside LIST_DIRECTORIES false ${ROOT}/src/engine/*.h ${ROOT}/src/engine/*.cpp)
foreach(file ${inside})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(engine/[^\"]+|[^\"/]+)\"")
      file(RELATIVE_PATH rel ${ROOT} ${file})
      list(APPEND faults "${rel}: ${line}  (the engine includes no game code)")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "layering broken:\n${text}")
endif()
