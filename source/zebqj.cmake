# The panel firmware: every module but the program entry forms zebqj_core,
# which the tests link as well.
add_library(zebqj_core STATIC
  can-network.c
  canfcns_ZEB-QJ.c
  canInterface.c
  crc.c
  deviceData.c
  deviceDataDefaultTables.c
  deviceDataLists.c
  deviceDataPanelMenus.c
  deviceDataRegistry.c
  deviceDataSoftMenus.c
  menuManager.c
  menuManagerHWInterface.c
  panel.c
  panelBackgroundAudioShuffle.c
  panelBackgroundDestinationMisc.c
  panelBackgroundDestinationPreset.c
  panelBackgroundLevels.c
  panelBackgroundLockProtect.c
  panelBackgroundMachine.c
  panelBackgroundNetworkConfiguration.c
  panelBackgroundPanelLock.c
  panelBackgroundPattern.c
  panelBackgroundSelectMenus.c
  panelBackgroundSourceDestinationCombo.c
  panelBackgroundSystemSalvo.c
  panelBackgroundSystemStatus.c
  panelDataManager.c
  panelMenuFunctions.c
  panelMenuFunctionsCombo.c
  panelMenuFunctionsDevices.c
  panelMenuFunctionsLevels.c
  panelMenuFunctionsLists.c
  panelMenuFunctionsNav.c
  panelMenuFunctionsSelect.c
  panelMenuFunctionsShared.c
  panelProcess.c
  panelStack.c
  panelToMenu.c
  reprogram.c
  router-tov3.c
  router-tov3Messages.c
  routerInterface.c
  socketSet.c
  tcpClient.c
  tov3Client.c
  zebqj-panelHandler.c
  zebqj.c)
set_target_properties(zebqj_core PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF AUTOMOC OFF)
target_compile_definitions(zebqj_core PRIVATE _DEFAULT_SOURCE)
target_include_directories(zebqj_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zebqj_core PUBLIC zebqj_shared)
varc_own_target(zebqj_core)

add_executable(zebqj zebqjMain.c)
set_target_properties(zebqj PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF AUTOMOC OFF)
target_link_libraries(zebqj PRIVATE zebqj_core)
varc_own_target(zebqj)
