# The main program: start-up, settings, language, the main frame with its pages
# and panes. The application classes form a library of their own so that the
# tests build the same frame the program shows.
set(VANDELOR_APP_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src)
add_library(vandelor_app STATIC
  ${VANDELOR_APP_SRC}/vandelorApp.cpp
  ${VANDELOR_APP_SRC}/vandelorFrame.cpp
  ${VANDELOR_APP_SRC}/FrameMenuLabels.cpp
  ${VANDELOR_APP_SRC}/BasePanel.cpp
  ${VANDELOR_APP_SRC}/ResultPanel.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel1.cpp
  ${VANDELOR_APP_SRC}/DateEntryWatch.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel2.cpp
  ${VANDELOR_APP_SRC}/InsertValuesPanel.cpp
  ${VANDELOR_APP_SRC}/UnitColumnTable.cpp
  ${VANDELOR_APP_SRC}/FittedTextRenderer.cpp
  ${VANDELOR_APP_SRC}/EventPanel.cpp
  ${VANDELOR_APP_SRC}/GridButton.cpp
  ${VANDELOR_APP_SRC}/GetDateDlg.cpp
  ${VANDELOR_APP_SRC}/ButtonPanel.cpp
  ${VANDELOR_APP_SRC}/ButtonPanel2.cpp
  ${VANDELOR_APP_SRC}/MinimumLayout.cpp
  ${VANDELOR_APP_SRC}/GridEditMenu.cpp
  ${VANDELOR_APP_SRC}/ClipboardText.cpp
  ${VANDELOR_APP_SRC}/GridCellText.cpp
  ${VANDELOR_APP_SRC}/PastedRows.cpp
  ${VANDELOR_APP_SRC}/FieldForm.cpp
  ${VANDELOR_APP_SRC}/FieldFormCellEditor.cpp
  ${VANDELOR_APP_SRC}/TextFieldGuard.cpp
  ${VANDELOR_APP_SRC}/TextDropEvent.cpp
  ${VANDELOR_APP_SRC}/TextInsertEvent.cpp
  ${VANDELOR_APP_SRC}/ValuesCsv.cpp
  ${VANDELOR_APP_SRC}/WindowFont.cpp
  ${VANDELOR_APP_SRC}/ProjectFont.cpp
  ${VANDELOR_APP_SRC}/SettingsFile.cpp
  ${VANDELOR_APP_SRC}/WindowSize.cpp
  ${VANDELOR_APP_SRC}/LanguageNumbers.cpp
  ${VANDELOR_APP_SRC}/LanguageForm.cpp
  ${VANDELOR_APP_SRC}/ProgramLocale.cpp
  ${VANDELOR_APP_SRC}/DataTable.cpp
  ${VANDELOR_APP_SRC}/HelpFiles.cpp
  ${VANDELOR_APP_SRC}/HelpDialog.cpp
  ${VANDELOR_APP_SRC}/UpdateCheckServer.cpp
  ${VANDELOR_APP_SRC}/UpdateManifest.cpp
  ${VANDELOR_APP_SRC}/ChkUpdateDlg.cpp
  ${VANDELOR_APP_SRC}/SampleProjects.cpp
)
target_include_directories(vandelor_app PUBLIC ${VANDELOR_APP_SRC})
target_link_libraries(vandelor_app PUBLIC vandelor_model vandelor_layouts qmChart wx_gui)

add_executable(vandelor ${VANDELOR_APP_SRC}/ProgramEntry.cpp)
target_link_libraries(vandelor PRIVATE vandelor_app)
set_target_properties(vandelor PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${VANDELOR_BIN_DIR}
  BUILD_RPATH "$ORIGIN"
  INSTALL_RPATH "$ORIGIN")

# The German catalogue, where the program looks for it: a folder named after
# the locale under the program's folder, the catalogue named the same.
vandelor_add_catalogue(vandelor ${CMAKE_CURRENT_SOURCE_DIR}/locale/de.po de_DE)

# Help pages and example projects lie beside the program, as installed.
file(GLOB_RECURSE VANDELOR_DATA_FILES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html ${CMAKE_CURRENT_SOURCE_DIR}/samples/*.vdr)
set(VANDELOR_DATA_COPIES)
foreach(source IN LISTS VANDELOR_DATA_FILES)
  # Told apart inside the source folder: the checkout's own path may hold "/help/".
  file(RELATIVE_PATH inside ${CMAKE_CURRENT_SOURCE_DIR} ${source})
  if(inside MATCHES "^help/")
    string(REGEX REPLACE "^help/" "" relative ${inside})
  else()
    get_filename_component(relative ${source} NAME)
  endif()
  set(copy ${VANDELOR_BIN_DIR}/${relative})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source})
  list(APPEND VANDELOR_DATA_COPIES ${copy})
endforeach()
add_custom_target(vandelor_data ALL DEPENDS ${VANDELOR_DATA_COPIES})
add_dependencies(vandelor_app vandelor_data)
