# Warning and sanitizer flags shared by every target of the project.
add_library(corvella_options INTERFACE)
target_compile_options(corvella_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
  -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
target_compile_definitions(corvella_options INTERFACE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS)
if(CORVELLA_WERROR)
  target_compile_options(corvella_options INTERFACE -Werror)
endif()
if(CORVELLA_SANITIZE)
  target_compile_options(corvella_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(corvella_options INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for libFuzzer on all of our code, and the sanitizers that turn a
# quiet fault into a crash it reports; undefined behaviour stops the run too.
if(CORVELLA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORVELLA_FUZZ needs clang (cmake --preset fuzz), not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  target_compile_options(corvella_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(corvella_options INTERFACE -fsanitize=address,undefined)
endif()

# Qt's generated QML sources (type registrations, the QML cache, the plugin)
# are not ours to keep warning-free: compile them without warnings. Call after
# qt_add_qml_module(<target> ...).
function(corvella_quiet_generated_qml target)
  foreach(generated ${target}_qmlcache ${target}plugin ${target}plugin_init)
    if(TARGET ${generated})
      target_compile_options(${generated} PRIVATE -w)
    endif()
  endforeach()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "/\\.rcc/|_qmltyperegistrations|qmlcache")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "-w")
    endif()
  endforeach()
endfunction()
