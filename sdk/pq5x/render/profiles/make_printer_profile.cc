// Build tool: writes the printer's RGB profile (DODO710DOV.dat) with lcms2.
// A D50 matrix/TRC profile with the dye set's primaries and a 1.8 tone curve.
#include <lcms2.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output>\n", argv[0]);
        return 2;
    }
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 5000);
    const cmsCIExyYTRIPLE primaries = {{0.6400, 0.3300, 1.0}, {0.2800, 0.6200, 1.0}, {0.1500, 0.0700, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    if (!p) return 1;
    cmsMLU* desc = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(desc, "en", "US", "Card printer RGB (dye sublimation)");
    cmsWriteTag(p, cmsSigProfileDescriptionTag, desc);
    cmsMLUfree(desc);
    const bool ok = cmsSaveProfileToFile(p, argv[1]);
    cmsCloseProfile(p);
    return ok ? 0 : 1;
}
