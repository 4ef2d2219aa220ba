# Window layouts of the main program: one class per window, building its
# controls and routing events to virtual handlers the program overrides.
add_library(vandelor_layouts STATIC ${CMAKE_CURRENT_SOURCE_DIR}/src/GUIFrame.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/StockShortcut.cpp)
target_include_directories(vandelor_layouts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(vandelor_layouts PUBLIC qmChart wx_gui ${CMAKE_DL_LIBS})
