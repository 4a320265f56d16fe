#pragma once
#include "scenix/scenix_global.h"
#include "scenix/scenixenums.h"

class ScenixPrototype;

// The one place card objects are made. The caller owns the new object until
// it adds it to a scene.
class SCENIX_EXPORT CanvasFactory
{
public:
    CanvasFactory() {}

    // A new object of the class `type` created with the sub-kind `shape`, or
    // null for a type outside 0 to 4. The sub-kind is not checked against the
    // class.
    static ScenixPrototype* factory(ObjType type, CanvasShape shape);
};
