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
