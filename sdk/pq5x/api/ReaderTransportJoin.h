// Hands card transport's commands, moves and magnetic flows to the reader
// layer, at library set-up.
#pragma once

namespace vtpq5x {

void InstallReaderTransport();

}  // namespace vtpq5x
