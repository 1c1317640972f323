# Third-party libraries, all from Debian's packages (scripts/install-deps.sh installs them).
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

# Bullet ships a CMake config with plain variables, not imported targets.
find_package(Bullet REQUIRED)
if(NOT TARGET Bullet::Bullet)
  add_library(Bullet::Bullet INTERFACE IMPORTED)
  set_target_properties(Bullet::Bullet PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${BULLET_INCLUDE_DIRS}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${BULLET_INCLUDE_DIRS}")
  set(_bullet_libs)
  foreach(lib BulletDynamics BulletCollision LinearMath)
    find_library(_bl_${lib} NAMES ${lib} REQUIRED)
    list(APPEND _bullet_libs ${_bl_${lib}})
  endforeach()
  set_property(TARGET Bullet::Bullet PROPERTY INTERFACE_LINK_LIBRARIES "${_bullet_libs}")
endif()

# Recast/Detour: Debian ships headers and libraries but no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast::Recast INTERFACE IMPORTED)
set(_recast_libs)
foreach(lib DetourTileCache DetourCrowd Detour Recast)
  find_library(_rl_${lib} NAMES ${lib} REQUIRED)
  list(APPEND _recast_libs ${_rl_${lib}})
endforeach()
set_target_properties(Recast::Recast PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}"
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "${_recast_libs}")

if(GAME_DESKTOP)
  find_package(SDL2 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  find_library(IMGUI_LIBRARY NAMES imgui REQUIRED)
  find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
  # Debian's libimgui.a is built against the system stb and loads OpenGL itself.
  find_library(STB_LIBRARY NAMES stb REQUIRED)
  add_library(Desktop::Libs INTERFACE IMPORTED)
  set_target_properties(Desktop::Libs PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${IMGUI_INCLUDE_DIR}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${IMGUI_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${IMGUI_LIBRARY};${STB_LIBRARY};SDL2::SDL2;PkgConfig::EPOXY;${CMAKE_DL_LIBS}")
endif()

if(GAME_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BENCH)
  find_package(benchmark REQUIRED)
endif()
