/*
 * Tests for the pad by making a control and discarding it at once; an empty factory counts as
 * unavailable.
 */
#include "properties/sources/SignaturePadControl.h"

bool isSigPlusControlAvailable(const SignaturePadFactory& factory)
{
    return factory && factory() != nullptr;
}
