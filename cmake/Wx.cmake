# Interface targets for the wxWidgets parts each deliverable needs, so that
# the model links only the non-GUI libraries.
function(vandelor_wx_target name)
  set(wxWidgets_USE_UNICODE ON)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
  separate_arguments(cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
  target_compile_options(${name} INTERFACE ${cxx_flags})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

vandelor_wx_target(wx_base base xml)
vandelor_wx_target(wx_net base net xml)
vandelor_wx_target(wx_gui core base aui html xml net)
