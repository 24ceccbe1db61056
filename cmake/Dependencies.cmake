# Every dependency is a Debian package that scripts/setup installs.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
# Line breaking (UAX #14, dictionaries for Thai and its neighbours, Japanese phrases) and the
# number symbols of each language.
find_package(ICU REQUIRED COMPONENTS uc i18n data)

# Asset bundles are ZIP archives.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# SDL2_ttf / image / mixer ship pkg-config files on Debian; wrap them in the usual target names.
foreach(lib ttf image mixer)
  if(NOT TARGET SDL2_${lib}::SDL2_${lib})
    pkg_check_modules(SDL2_${lib} REQUIRED IMPORTED_TARGET SDL2_${lib})
    add_library(SDL2_${lib}::SDL2_${lib} ALIAS PkgConfig::SDL2_${lib})
  endif()
endforeach()

if(SUDOKU_TESTS)
  find_package(GTest REQUIRED)
  find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
endif()
if(SUDOKU_BENCH)
  find_package(benchmark REQUIRED)
endif()
