/*
 * Keeps one program-wide set of dialog hooks, which install() replaces as a whole and installed()
 * reads.
 */
#include "design/widgets/EncodingDialogHooks.h"

namespace {
EncodingDialogHooks& registry()
{
    static EncodingDialogHooks hooks;
    return hooks;
}
} // namespace

void EncodingDialogHooks::install(const EncodingDialogHooks& hooks)
{
    registry() = hooks;
}

const EncodingDialogHooks& EncodingDialogHooks::installed()
{
    return registry();
}
