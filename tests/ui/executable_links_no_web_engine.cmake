# Fails when the program's executable names Qt WebEngine among the libraries it needs.
#   cmake -DREADELF=... -DEXECUTABLE=... -P executable_links_no_web_engine.cmake
execute_process(COMMAND ${READELF} --dynamic ${EXECUTABLE}
                OUTPUT_VARIABLE dynamic_section RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT dynamic_section MATCHES "NEEDED.*libQt6Widgets")
  message(FATAL_ERROR "cannot read the dynamic section of ${EXECUTABLE}")
endif()
if(dynamic_section MATCHES "NEEDED[^\n]*libQt6WebEngine")
  message(FATAL_ERROR "${EXECUTABLE} links Qt WebEngine:\n${dynamic_section}")
endif()
