set(VANDELOR_SRC ${CMAKE_CURRENT_SOURCE_DIR}/src)

# What the chart library shares with the program, built once for both: how a
# message quotes a text, the file name proposed for a title, the characters a
# file carries, the read-only check, the safe replacement of a file.
add_library(vandelor_shared STATIC
  ${VANDELOR_SRC}/FileCharacters.cpp
  ${VANDELOR_SRC}/FileReplacement.cpp
  ${VANDELOR_SRC}/ProposedFileName.cpp
  ${VANDELOR_SRC}/QuotedText.cpp
  ${VANDELOR_SRC}/ReadOnlyFile.cpp
)
set_target_properties(vandelor_shared PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(vandelor_shared PUBLIC ${VANDELOR_SRC})
target_link_libraries(vandelor_shared PUBLIC wx_base)

# Forecast project model: wx base and xml only, so its tests need no display.
add_library(vandelor_model STATIC
  ${VANDELOR_SRC}/FileStamp.cpp
  ${VANDELOR_SRC}/LocalTimeZone.cpp
  ${VANDELOR_SRC}/ProjectFileReason.cpp
  ${VANDELOR_SRC}/ProjectHost.cpp
  ${VANDELOR_SRC}/ProjectLines.cpp
  ${VANDELOR_SRC}/EventLines.cpp
  ${VANDELOR_SRC}/EventIndex.cpp
  ${VANDELOR_SRC}/ProjectFileFields.cpp
  ${VANDELOR_SRC}/ProjectLimits.cpp
  ${VANDELOR_SRC}/RecurrenceSlots.cpp
  ${VANDELOR_SRC}/RegularFile.cpp
  ${VANDELOR_SRC}/Project.cpp
  ${VANDELOR_SRC}/ProjectNumbers.cpp
  ${VANDELOR_SRC}/XmlBounds.cpp
  ${VANDELOR_SRC}/XmlFileText.cpp
)
target_include_directories(vandelor_model PUBLIC ${VANDELOR_SRC})
target_link_libraries(vandelor_model PUBLIC vandelor_shared wx_base)
