# The reference data of the statutory legacy: CPI series, legacy calculator, interest rates, data pack.
set(CORVANE_INTESTACY_REFERENCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceDataCoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPIIndexStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatutoryLegacyCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LegacyInterestRateProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntestacyDataPack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeriesDownloadChecks.cpp)
