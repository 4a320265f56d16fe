#pragma once
// The colour library the picture panels load at run time from the application
// directory (liblcms_DLL32.so). One C export.

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

// Reads the picture at szImage (zero-terminated UTF-16 path), takes it from
// the RGB profile szInProfile to the press profile szOutProfile and back, and
// writes width x height pixels of 3 bytes (red, green, blue; rows from the
// top, no padding) to pRgb. Transparent parts are laid on white first.
// The caller sizes pRgb from its own read of the same file. Returns nonzero
// on success; on failure pRgb is left as it was.
__attribute__((visibility("default"))) int checkAndTransform(const char16_t *szImage, const char *szInProfile,
                                                             const char *szOutProfile, unsigned char *pRgb);

typedef int (*CheckAndTransformFn)(const char16_t *, const char *, const char *, unsigned char *);

#ifdef __cplusplus
}
#endif
