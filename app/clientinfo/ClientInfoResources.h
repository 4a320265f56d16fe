#pragma once

// Registers the icons of the client-information pages (resources/clientinfo.qrc)
// once; the pages call it before they use a picture.
void initClientInfoResources();
