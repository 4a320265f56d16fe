// Initialisation and release of the library.
#pragma once

namespace m420 {

int M420QeInitLibraryOrg();
int M420QeExitLibraryOrg();

}  // namespace m420
