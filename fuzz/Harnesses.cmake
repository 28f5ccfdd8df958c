# The fuzz harnesses, one per parser of outside input, and what each links.
# fuzz/CMakeLists.txt builds them for libFuzzer (the fuzz preset);
# tests/fuzz links each with the replay driver, which replays the corpus
# fuzz/corpus/<harness>/ under the sanitizers of the test build.
set(VARC_FUZZ_HARNESSES
  conf-parse
  jr4-text
  device-list
  srcdest-qj
  record-store
  config-text
  flash-load
  bus-frame
  tov3-message)

set(VARC_FUZZ_LIBS_conf-parse editor_core)
set(VARC_FUZZ_LIBS_jr4-text editor_core)
set(VARC_FUZZ_LIBS_device-list editor_core)
set(VARC_FUZZ_LIBS_srcdest-qj editor_core)
set(VARC_FUZZ_LIBS_record-store editor_core)
set(VARC_FUZZ_LIBS_config-text zebqjConfig_core zebqj_shared)
set(VARC_FUZZ_LIBS_flash-load zebqj_core)
set(VARC_FUZZ_LIBS_bus-frame zebqj_core)
set(VARC_FUZZ_LIBS_tov3-message zebqj_core)

# Helpers beyond the scratch folder and the console that a harness uses.
set(VARC_FUZZ_HELPERS_flash-load FuzzPanelFolder.cpp)
set(VARC_FUZZ_HELPERS_bus-frame FuzzPanelFolder.cpp FuzzStream.cpp)
set(VARC_FUZZ_HELPERS_tov3-message FuzzPanelFolder.cpp FuzzStream.cpp)

# Adds one harness, its helpers and its libraries to an executable target.
function(varc_fuzz_harness target harness)
  set(dir ${CMAKE_SOURCE_DIR}/fuzz)
  target_sources(${target} PRIVATE ${dir}/${harness}.cpp ${dir}/FuzzScratch.cpp ${dir}/FuzzConsole.cpp)
  foreach(helper IN LISTS VARC_FUZZ_HELPERS_${harness})
    target_sources(${target} PRIVATE ${dir}/${helper})
  endforeach()
  target_include_directories(${target} PRIVATE ${dir})
  target_link_libraries(${target} PRIVATE ${VARC_FUZZ_LIBS_${harness}})
endfunction()
