# Imported targets for the outside libraries, the same names in both targets:
#   sn::lua  sn::expat  sn::freetype  sn::harfbuzz  sn::stb  GTest::gtest  GTest::gmock
# Natively they come from Debian's packages; for win32 from the prefix that
# scripts/deps-win32 builds from Debian's source packages.

find_path(SN_STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
add_library(sn::stb INTERFACE IMPORTED)
set_target_properties(sn::stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SN_STB_INCLUDE_DIR})

if(WIN32)
  set(SN_WIN32_DEPS /var/cache/snengine/win32-deps CACHE PATH
      "Prefix of the win32 dependency builds (made by scripts/deps-win32)")
  if(NOT EXISTS ${SN_WIN32_DEPS}/bin/lua51.dll)
    message(FATAL_ERROR "win32 dependencies missing in ${SN_WIN32_DEPS}: run scripts/setup")
  endif()

  function(sn_import_static name lib incdir)
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
      IMPORTED_LOCATION ${SN_WIN32_DEPS}/lib/${lib}
      INTERFACE_INCLUDE_DIRECTORIES ${SN_WIN32_DEPS}/${incdir})
  endfunction()

  add_library(sn::lua SHARED IMPORTED GLOBAL)
  set_target_properties(sn::lua PROPERTIES
    IMPORTED_LOCATION ${SN_WIN32_DEPS}/bin/lua51.dll
    IMPORTED_IMPLIB ${SN_WIN32_DEPS}/lib/liblua51.dll.a
    INTERFACE_INCLUDE_DIRECTORIES ${SN_WIN32_DEPS}/include/lua5.1)
  # Programs find lua51.dll beside them.
  file(COPY ${SN_WIN32_DEPS}/bin/lua51.dll DESTINATION ${CMAKE_BINARY_DIR}/bin)

  sn_import_static(sn::expat libexpat.a include)
  set_property(TARGET sn::expat APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS XML_STATIC)
  sn_import_static(sn::harfbuzz libharfbuzz.a include/harfbuzz)
  sn_import_static(sn::freetype libfreetype.a include/freetype2)
  # FreeType and HarfBuzz call each other.
  set_property(TARGET sn::harfbuzz APPEND PROPERTY INTERFACE_LINK_LIBRARIES sn::freetype)
  set_property(TARGET sn::freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES
               ${SN_WIN32_DEPS}/lib/libharfbuzz.a)

  if(SN_BUILD_TESTS)
    sn_import_static(GTest::gtest libgtest.a include)
    sn_import_static(GTest::gmock libgmock.a include)
    set_property(TARGET GTest::gmock APPEND PROPERTY INTERFACE_LINK_LIBRARIES GTest::gtest)
  endif()
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SN_LUA REQUIRED IMPORTED_TARGET lua5.1)
  pkg_check_modules(SN_HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
  find_package(EXPAT REQUIRED)
  find_package(Freetype REQUIRED)
  add_library(sn::lua ALIAS PkgConfig::SN_LUA)
  add_library(sn::harfbuzz ALIAS PkgConfig::SN_HARFBUZZ)
  add_library(sn::expat ALIAS EXPAT::EXPAT)
  add_library(sn::freetype ALIAS Freetype::Freetype)
  if(SN_BUILD_TESTS)
    find_package(GTest REQUIRED)
  endif()
  if(SN_BUILD_BENCH)
    find_package(benchmark REQUIRED)
    pkg_check_modules(SN_PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
    add_library(sn::pixman ALIAS PkgConfig::SN_PIXMAN)
  endif()
endif()
