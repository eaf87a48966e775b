find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf glesv2 stb bullet libcurl)
foreach(name Recast Detour DetourCrowd)
  find_library(${name}_LIBRARY ${name} REQUIRED)
endforeach()

# What only the engine's own sources may see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::platform nlohmann_json::nlohmann_json Threads::Threads
                      ${DetourCrowd_LIBRARY} ${Detour_LIBRARY} ${Recast_LIBRARY})
