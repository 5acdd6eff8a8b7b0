# Installs into a scratch prefix and checks that a desktop finds the program: the binary, a
# .desktop entry whose Exec and Icon name what was installed, and the icon.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(desktop_file ${prefix}/share/applications/io.github.quillbarn.desktop)
foreach(expected bin/quillbarn libexec/quillbarn/quillbarn-worker
                 share/applications/io.github.quillbarn.desktop
                 share/icons/hicolor/scalable/apps/io.github.quillbarn.svg)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

file(READ ${desktop_file} entry)
foreach(line IN ITEMS "Type=Application" "Name=Quillbarn" "Name[zh_CN]=匠匣" "Exec=quillbarn"
                      "Icon=io.github.quillbarn" "StartupWMClass=io.github.quillbarn")
  string(FIND "${entry}" "\n${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the .desktop entry lacks ${line}")
  endif()
endforeach()
string(FIND "${entry}" "[Desktop Entry]\n" header)
if(NOT header EQUAL 0)
  message(FATAL_ERROR "the .desktop entry does not start with its group header")
endif()
file(REMOVE_RECURSE ${prefix})
