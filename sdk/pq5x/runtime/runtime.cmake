# Libraries of the SDK runtime: code-page conversion is glibc's iconv.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PQ5X_LZMA REQUIRED IMPORTED_TARGET liblzma)
find_library(PQ5X_LZO2 NAMES lzo2 REQUIRED)
find_path(PQ5X_LZO2_INCLUDE lzo/lzo1x.h REQUIRED)
target_include_directories(pq5x_objects PUBLIC ${PQ5X_LZO2_INCLUDE})
target_link_libraries(pq5x_objects PUBLIC OpenSSL::Crypto PkgConfig::PQ5X_LZMA ${PQ5X_LZO2})
