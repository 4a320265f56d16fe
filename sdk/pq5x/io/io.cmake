# The I/O layer of libVTPQ5x: USB through libusb-1.0 and udev, and the
# command table scrambled from its readable source at build time.
pkg_check_modules(PQ5X_IO_DEPS REQUIRED IMPORTED_TARGET libusb-1.0 libudev)
target_link_libraries(pq5x_objects PUBLIC PkgConfig::PQ5X_IO_DEPS)
