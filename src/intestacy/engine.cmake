# The Chapter 4 engine: result records, interlock, sweep, allocator, branches, engine, validator.
set(CORVANE_INTESTACY_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DistributionResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DistributionTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetEstateParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurvivorshipSweep.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StirpesAllocator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BranchEvaluators.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpouseShareBreakdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DistributionWarnings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FamilyTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntestacyEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValidationError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurvivorsValidator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurvivorsFile.cpp)
