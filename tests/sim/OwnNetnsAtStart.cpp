// Linked into every Qt test program: the program's start-up takes the printer
// library's machine-wide claim, which holds per network namespace, so each
// test program (and what it starts) gets a namespace of its own before any
// thread exists.
#include "OwnNetns.h"

namespace {
__attribute__((constructor)) void ownNetworkNamespaceAtStart()
{
    simnet::OwnNetworkNamespace();
}
} // namespace
