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
  tov3-message
  vrc-document
  install-texts
  qj-archive
  panel-text
  nms-link
  imports
  transfer-reply
  hardware-profile
  nfs-server-config)

set(VARC_FUZZ_LIBS_conf-parse editor_core)
set(VARC_FUZZ_LIBS_jr4-text editor_core)
set(VARC_FUZZ_LIBS_device-list editor_core)
set(VARC_FUZZ_LIBS_srcdest-qj editor_core)
set(VARC_FUZZ_LIBS_record-store editor_core)
set(VARC_FUZZ_LIBS_config-text zebqjConfig_core zebqj_shared)
set(VARC_FUZZ_LIBS_flash-load zebqj_core)
set(VARC_FUZZ_LIBS_bus-frame zebqj_core)
set(VARC_FUZZ_LIBS_tov3-message zebqj_core)
set(VARC_FUZZ_LIBS_vrc-document editor_core)
set(VARC_FUZZ_LIBS_install-texts editor_core)
set(VARC_FUZZ_LIBS_qj-archive editor_core)
set(VARC_FUZZ_LIBS_panel-text editor_core)
set(VARC_FUZZ_LIBS_nms-link editor_core)
set(VARC_FUZZ_LIBS_imports editor_core)
set(VARC_FUZZ_LIBS_transfer-reply editor_core)
set(VARC_FUZZ_LIBS_hardware-profile editor_core)
set(VARC_FUZZ_LIBS_nfs-server-config editor_core)

# Helpers beyond the scratch folder and the console that a harness uses.
set(VARC_FUZZ_HELPERS_flash-load FuzzPanelFolder.cpp)
set(VARC_FUZZ_HELPERS_bus-frame FuzzPanelFolder.cpp FuzzStream.cpp)
set(VARC_FUZZ_HELPERS_tov3-message FuzzPanelFolder.cpp FuzzStream.cpp)
set(VARC_FUZZ_HELPERS_vrc-document FuzzSilentBoxes.cpp FuzzDocument.cpp)
set(VARC_FUZZ_HELPERS_install-texts FuzzSilentBoxes.cpp)
set(VARC_FUZZ_HELPERS_qj-archive FuzzSilentBoxes.cpp)
set(VARC_FUZZ_HELPERS_panel-text FuzzSilentBoxes.cpp)
set(VARC_FUZZ_HELPERS_nms-link FuzzLoopbackPeer.cpp)
set(VARC_FUZZ_HELPERS_imports FuzzSilentBoxes.cpp FuzzDocument.cpp)
set(VARC_FUZZ_HELPERS_transfer-reply FuzzSilentBoxes.cpp FuzzLoopbackPeer.cpp)
set(VARC_FUZZ_HELPERS_hardware-profile FuzzSilentBoxes.cpp)

# Adds one harness, its helpers and its libraries to an executable target.
function(varc_fuzz_harness target harness)
  set(dir ${CMAKE_SOURCE_DIR}/fuzz)
  target_sources(${target} PRIVATE ${dir}/${harness}.cpp ${dir}/FuzzScratch.cpp ${dir}/FuzzConsole.cpp
                                   ${dir}/FuzzSanitizerOptions.cpp)
  foreach(helper IN LISTS VARC_FUZZ_HELPERS_${harness})
    target_sources(${target} PRIVATE ${dir}/${helper})
  endforeach()
  target_include_directories(${target} PRIVATE ${dir})
  target_link_libraries(${target} PRIVATE ${VARC_FUZZ_LIBS_${harness}})
  # The panel editors read the definition files beside the program.
  target_compile_definitions(${target} PRIVATE VARC_PROGRAM_FOLDER="${VARC_BIN_DIR}")
endfunction()
