# The program answers its command line on the terminal without a display.
#   cmake -DEXECUTABLE=... -DVERSION=... [-DEMULATOR=wine] -P command_line_test.cmake
set(failures "")

# Runs the program with the arguments (a ;-list) and no display of any kind, and checks its exit
# status and that the stream (stdout or stderr) matches the pattern.
function(expect arguments status stream pattern)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${EMULATOR} ${EXECUTABLE} ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 20)
  if(NOT result STREQUAL status)
    list(APPEND failures "'${arguments}': exit status ${result}, not ${status}\n${stdout}${stderr}")
  elseif(NOT ${stream} MATCHES "${pattern}")
    list(APPEND failures "'${arguments}': ${stream} does not match '${pattern}':\n${${stream}}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect("--help" 0 stdout "^用法：qingyan-xinghe \\[选项\\]\n.*--version")
expect("-h" 0 stdout "^用法：qingyan-xinghe")
expect("--version" 0 stdout "^qingyan-xinghe ${VERSION}\n$")
expect("-v" 0 stdout "^qingyan-xinghe ${VERSION}\n$")
# Qt's own window options go through to QApplication.
expect("-platform;offscreen;--version" 0 stdout "^qingyan-xinghe ${VERSION}\n$")
expect("-style=fusion;--help" 0 stdout "^用法：")
# What the program does not understand: the problem and the usage, on standard error.
expect("--bogus" 2 stderr "^qingyan-xinghe：未知的选项 bogus\n\n用法：")
expect("answers.html" 2 stderr "^qingyan-xinghe：多余的参数 answers.html\n\n用法：")
expect("-style" 2 stderr "-style.*用法：")
expect("--bogus" 2 stdout "^$")

if(failures)
  string(JOIN "\n" report ${failures})
  message(FATAL_ERROR "${report}")
endif()
