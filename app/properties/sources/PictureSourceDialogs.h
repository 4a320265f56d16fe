#pragma once

#include "design/workspace/PictureSources.h"
#include "properties/sources/SignaturePadControl.h"

// Plugs this program's camera, pen-tablet and signature-pad dialogs into a
// work space's picture sources; the rest of the sources stays as given.
class PictureSourceDialogs
{
public:
    PictureSourceDialogs() = delete;

    static PictureSources withDialogs(PictureSources sources, SignaturePadFactory pads);
};
