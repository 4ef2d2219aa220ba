# Included by ctest after the layout tests were discovered. The tests that
# drive the display's pointer, keyboard or focus (suites named ...InputTest)
# run alone: another test's window appearing on the one display could take
# their clicks or key presses.
foreach(test IN LISTS layout_tests_TESTS)
  if(test MATCHES "InputTest\\.")
    set_tests_properties("${test}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
