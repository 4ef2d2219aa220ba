# Included by ctest after the layout tests were discovered: the tests that
# drive the display's pointer, keyboard or focus (suites named ...InputTest)
# share one lock, so parallel runs on one display do not disturb each other.
foreach(test IN LISTS layout_tests_TESTS)
  if(test MATCHES "InputTest\\.")
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK display_input)
  endif()
endforeach()
