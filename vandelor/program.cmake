# The main program: start-up, settings, language, the main frame with its pages
# and panes. The application classes form a library of their own so that the
# tests build the same frame the program shows.
set(VANDELOR_APP_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src)
add_library(vandelor_app STATIC
  ${VANDELOR_APP_SRC}/vandelorApp.cpp
  ${VANDELOR_APP_SRC}/vandelorFrame.cpp
  ${VANDELOR_APP_SRC}/BasePanel.cpp
  ${VANDELOR_APP_SRC}/ResultPanel.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel1.cpp
  ${VANDELOR_APP_SRC}/NewProjectPanel2.cpp
  ${VANDELOR_APP_SRC}/InsertValuesPanel.cpp
  ${VANDELOR_APP_SRC}/EventPanel.cpp
  ${VANDELOR_APP_SRC}/GridButton.cpp
  ${VANDELOR_APP_SRC}/GetDateDlg.cpp
  ${VANDELOR_APP_SRC}/ButtonPanel.cpp
  ${VANDELOR_APP_SRC}/ButtonPanel2.cpp
  ${VANDELOR_APP_SRC}/GridEditMenu.cpp
  ${VANDELOR_APP_SRC}/GridCellText.cpp
  ${VANDELOR_APP_SRC}/WindowFont.cpp
  ${VANDELOR_APP_SRC}/SettingsFile.cpp
  ${VANDELOR_APP_SRC}/WindowSize.cpp
  ${VANDELOR_APP_SRC}/LanguageNumbers.cpp
  ${VANDELOR_APP_SRC}/ProgramLocale.cpp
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
