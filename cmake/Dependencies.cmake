# Third-party libraries, all from Debian packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Screen pictures (the engine's snapshot renderer).
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

# JNI is real: build against the JDK 17 headers and its libjvm.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED)
include(UseJava)

add_library(GameDeps INTERFACE)
target_link_libraries(GameDeps INTERFACE
  Threads::Threads ZLIB::ZLIB SQLite::SQLite3 CURL::libcurl pugixml::pugixml
  PkgConfig::MINIZIP PkgConfig::PLIST PkgConfig::CJSON PkgConfig::SODIUM PkgConfig::CAIRO)
target_include_directories(GameDeps INTERFACE ${JNI_INCLUDE_DIRS})
