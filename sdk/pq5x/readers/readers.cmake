# The PC/SC back end talks to pcsc-lite.
pkg_check_modules(PQ5X_PCSC REQUIRED IMPORTED_TARGET libpcsclite)
target_link_libraries(pq5x_objects PUBLIC PkgConfig::PQ5X_PCSC)
