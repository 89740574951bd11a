# Every outside library comes from Debian 12 (tools/debian-packages.txt).
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
if(VELLMOR_TESTS)
    find_package(GTest REQUIRED)
endif()
if(VELLMOR_BENCH)
    find_package(benchmark REQUIRED)
endif()
find_package(Threads REQUIRED)
find_package(TinyGLTF REQUIRED)
# FreeType reads font files and touches no device: the interface lays out text with it.
find_package(Freetype REQUIRED)

if(VELLMOR_DEVICES)
    find_package(PkgConfig REQUIRED)
    find_package(SDL2 REQUIRED)
    find_package(CURL REQUIRED)
    pkg_check_modules(DEVLIBS REQUIRED IMPORTED_TARGET glesv2 egl openal sndfile libavformat libavcodec libswscale
                      libswresample libavutil)
    add_library(vellmor_device_libs INTERFACE)
    target_link_libraries(vellmor_device_libs INTERFACE SDL2::SDL2 PkgConfig::DEVLIBS Freetype::Freetype CURL::libcurl
                                                        Threads::Threads)
    target_include_directories(vellmor_device_libs INTERFACE /usr/include/stb)
endif()
