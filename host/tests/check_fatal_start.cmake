# Without a display the window cannot run: quillbarn must stop with a clear fatal message and a
# failing exit status, and without --automation it must not even look at its arguments.
foreach(arguments IN ITEMS "" "--inject-script=/nonexistent/script.js" "--verbose")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${QUILLBARN} ${arguments}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output TIMEOUT 60)
  if(status EQUAL 0)
    message(FATAL_ERROR "quillbarn ${arguments}: exited with success without a display")
  endif()
  if(NOT errors MATCHES "^quillbarn: running the application failed: cannot open a display\n$")
    message(FATAL_ERROR "quillbarn ${arguments}: unexpected message: ${errors}")
  endif()
endforeach()
