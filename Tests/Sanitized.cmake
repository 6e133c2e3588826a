# Programs that compile the readers of untrusted bytes from their sources with AddressSanitizer and
# UndefinedBehaviorSanitizer (on these targets only), so that a read past a buffer or undefined behaviour
# fails the test. Each links GoogleTest but not libgame.so: it holds just the sources it names.
find_package(Threads REQUIRED)

set(sanitize_options -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# sanitized_test(<name> <test sources and game sources>...): the program sanitized_<name>, run by CTest as
# Sanitized/<name> under the label "asan".
function(sanitized_test name)
  add_executable(sanitized_${name} ${ARGN})
  target_include_directories(sanitized_${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(sanitized_${name} PRIVATE ${sanitize_options})
  target_link_options(sanitized_${name} PRIVATE ${sanitize_options})
  target_link_libraries(sanitized_${name} PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
  add_test(NAME Sanitized/${name} COMMAND sanitized_${name})
  set_tests_properties(Sanitized/${name} PROPERTIES LABELS asan TIMEOUT 600
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:${asan_memory};UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

set(socket_conn ${PROJECT_SOURCE_DIR}/Framework/NetworkFramework/SocketConn)
sanitized_test(CommandWire
  ${CMAKE_CURRENT_SOURCE_DIR}/Sanitized/CommandWireFuzzTest.cpp
  ${socket_conn}/CommandMessage.cpp
  ${socket_conn}/CommandPackage.cpp
  ${PROJECT_SOURCE_DIR}/Engine/Log.cpp)

set(engine_src ${PROJECT_SOURCE_DIR}/Engine)
sanitized_test(EngineFileReaders
  ${CMAKE_CURRENT_SOURCE_DIR}/Sanitized/EngineFileReadersFuzzTest.cpp
  ${engine_src}/PropertyList.cpp
  ${engine_src}/ImageInfo.cpp
  ${engine_src}/FileUtils.cpp
  ${engine_src}/TMXMapInfo.cpp
  ${engine_src}/TMXLayerInfo.cpp
  ${engine_src}/TMXObjectGroup.cpp
  ${engine_src}/TMXTilesetInfo.cpp
  ${engine_src}/Array.cpp
  ${engine_src}/Dictionary.cpp
  ${engine_src}/String.cpp
  ${engine_src}/Number.cpp
  ${engine_src}/Object.cpp
  ${engine_src}/Log.cpp)
target_link_libraries(sanitized_EngineFileReaders PRIVATE PkgConfig::PLIST pugixml::pugixml ZLIB::ZLIB)

set(general_class ${PROJECT_SOURCE_DIR}/GameFramework/GameClass/GeneralClass)
sanitized_test(ZipEntryReader
  ${CMAKE_CURRENT_SOURCE_DIR}/Sanitized/ZipEntryReaderFuzzTest.cpp
  ${general_class}/ZipEntryReader.cpp
  ${general_class}/ZipCrypto.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Support/TempDir.cpp)
# The archives are written by the asset builder (not sanitized itself).
target_link_libraries(sanitized_ZipEntryReader PRIVATE AssetBuilder PkgConfig::MINIZIP ZLIB::ZLIB)

# The checked formatter of texts from the per-language files.
sanitized_test(CheckedFormat
  ${CMAKE_CURRENT_SOURCE_DIR}/Sanitized/CheckedFormatFuzzTest.cpp
  ${general_class}/WholeDefineFormat.cpp
  ${PROJECT_SOURCE_DIR}/Engine/Log.cpp)
