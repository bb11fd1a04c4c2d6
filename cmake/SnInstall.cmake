# The host SDK: `cmake --install <build> --prefix <dir>` lays out
#   bin/      the DLLs (or, natively, nothing: the shared libraries go to lib/), snhost, snrender
#   include/  the headers a host needs
#   lib/      import libraries (natively the shared libraries) and the CMake package:
#             find_package(snEngine) gives snEngine::snEngine, snEngine::snOrvix,
#             snEngine::snIOStub, snEngine::snGraphic, snEngine::snImage,
#             snEngine::snTextRender and snEngine::lua (Lua 5.1, the engine's script state).
set(SN_SDK_LIBRARIES snOrvix snIOStub snGraphic snImage snTextRender snEngine)
install(TARGETS ${SN_SDK_LIBRARIES} snhost snrender
        RUNTIME DESTINATION bin LIBRARY DESTINATION lib ARCHIVE DESTINATION lib)
install(FILES
          ${CMAKE_SOURCE_DIR}/include/snEngine.h
          ${CMAKE_SOURCE_DIR}/libs/orvix/include/snOrvix.h
          ${CMAKE_SOURCE_DIR}/libs/iostub/include/snIOStub.h
          ${CMAKE_SOURCE_DIR}/libs/graphic/include/snGraphic.h
          ${CMAKE_SOURCE_DIR}/libs/image/include/snImage.h
          ${CMAKE_SOURCE_DIR}/libs/textrender/include/snTextRender.h
        DESTINATION include)

# Lua travels with the engine, which cannot run without it.
if(WIN32)
  install(FILES ${SN_WIN32_DEPS}/bin/lua51.dll DESTINATION bin)
  install(FILES ${SN_WIN32_DEPS}/lib/liblua51.dll.a DESTINATION lib)
  install(DIRECTORY ${SN_WIN32_DEPS}/include/lua5.1/ DESTINATION include/lua5.1)
  set(sn_lua_location "bin/lua51.dll")
  set(sn_lua_implib "lib/liblua51.dll.a")
else()
  set(sn_lua_location "${SN_LUA_LINK_LIBRARIES}")
  set(sn_lua_implib "")
endif()

# The package names the files as this build made them.
set(sn_package_dir ${CMAKE_BINARY_DIR}/sdk-package)
set(sn_library_rows "")
foreach(library IN LISTS SN_SDK_LIBRARIES)
  if(WIN32)
    string(APPEND sn_library_rows
           "sn_import(${library} bin/$<TARGET_FILE_NAME:${library}> lib/$<TARGET_LINKER_FILE_NAME:${library}>)\n")
  else()
    string(APPEND sn_library_rows "sn_import(${library} lib/$<TARGET_FILE_NAME:${library}> \"\")\n")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/cmake/snEngineConfig.cmake.in
               ${sn_package_dir}/snEngineConfig.cmake.in @ONLY)
file(GENERATE OUTPUT ${sn_package_dir}/snEngineConfig.cmake
     INPUT ${sn_package_dir}/snEngineConfig.cmake.in)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${sn_package_dir}/snEngineConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${sn_package_dir}/snEngineConfig.cmake
              ${sn_package_dir}/snEngineConfigVersion.cmake
        DESTINATION lib/cmake/snEngine)
