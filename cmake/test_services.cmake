# What the tests and the benchmarks share: the real database and server in a temporary folder, and clients for them.
set(TEST_SERVICES_PATTERN "/support/(child_process|local_services|sockets|temporary_folder|test_client)\\.cpp$")
file(GLOB service_sources CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER service_sources INCLUDE REGEX "${TEST_SERVICES_PATTERN}")

add_library(pelmora_test_services STATIC ${service_sources})
target_include_directories(pelmora_test_services PUBLIC tests)
target_link_libraries(pelmora_test_services PUBLIC pelmora_engine)
set_source_files_properties(tests/support/local_services.cpp PROPERTIES COMPILE_DEFINITIONS
    "PELMORA_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\";PELMORA_SERVER_PROGRAM=\"$<TARGET_FILE:pelmora-server>\"")
add_dependencies(pelmora_test_services pelmora-server)
