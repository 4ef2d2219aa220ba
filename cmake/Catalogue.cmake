# vandelor_add_catalogue(<program target> <.po file> <catalogue name>)
# Compiles a German .po file into bin/de_DE/<name>.mo, the folder named after
# the locale under the program folder, before <program target> is built.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
function(vandelor_add_catalogue target po name)
  set(mo ${VANDELOR_BIN_DIR}/de_DE/${name}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANDELOR_BIN_DIR}/de_DE
    COMMAND ${MSGFMT_EXECUTABLE} --check-format -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the German catalogue ${name}.mo")
  add_custom_target(${target}_catalogue ALL DEPENDS ${mo})
  add_dependencies(${target} ${target}_catalogue)
endfunction()
