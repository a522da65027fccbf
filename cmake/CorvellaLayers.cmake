# corvella_add_layer(<target>
#   [SOURCES <files...>]
#   [QML_URI <uri> [QML_FILES <files...>] [QML_SOURCES <files...>] [RESOURCES <files...>]
#    [QML_IMPORTS <uris...>] [QML_DEPENDENCIES <uris...>]]
#   [PUBLIC <targets...>] [PRIVATE <targets...>])
#
# One static library of a layer under src/: its headers are included as
# "<layer>/<file>.h" from src/, it builds with the project's warnings, and it
# links what it uses. With QML_URI it is also a QML module (views and the C++
# types they use, QML_SOURCES) whose files are served from qrc:/<URI path>,
# whose plugin is <target>plugin, and whose generated sources build quietly.
function(corvella_add_layer target)
  cmake_parse_arguments(ARG ""
    "QML_URI"
    "SOURCES;QML_FILES;QML_SOURCES;RESOURCES;QML_IMPORTS;QML_DEPENDENCIES;PUBLIC;PRIVATE"
    ${ARGN})
  if(ARG_QML_URI)
    qt_add_library(${target} STATIC ${ARG_SOURCES})
    string(REPLACE "." "/" uri_path "${ARG_QML_URI}")
    qt_add_qml_module(${target}
      URI ${ARG_QML_URI}
      VERSION 1.0
      OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml/${uri_path}"
      IMPORT_PATH "${CMAKE_BINARY_DIR}/qml"
      SOURCES ${ARG_QML_SOURCES}
      QML_FILES ${ARG_QML_FILES}
      RESOURCES ${ARG_RESOURCES}
      IMPORTS ${ARG_QML_IMPORTS}
      DEPENDENCIES ${ARG_QML_DEPENDENCIES}
    )
    corvella_quiet_generated_qml(${target})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE corvella_options ${ARG_PRIVATE})
endfunction()
