// Build tool: writes the retransfer printer's RGB profile and the standard
// sRGB profile (lcms2's own) with lcms2.
#include <lcms2.h>

#include <cstdio>
#include <cstring>

namespace {

bool Describe(cmsHPROFILE p, const char* text) {
    cmsMLU* desc = cmsMLUalloc(nullptr, 1);
    if (!desc) return false;
    cmsMLUsetASCII(desc, "en", "US", text);
    const bool ok = cmsWriteTag(p, cmsSigProfileDescriptionTag, desc);
    cmsMLUfree(desc);
    return ok;
}

// A D50 matrix/TRC profile of the retransfer film's primaries, tone curve 2.0.
cmsHPROFILE PrinterProfile() {
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 5000);
    const cmsCIExyYTRIPLE primaries = {{0.6300, 0.3350, 1.0}, {0.2950, 0.6050, 1.0}, {0.1550, 0.0770, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    if (p) Describe(p, "Retransfer card printer RGB");
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <printer profile> <sRGB profile>\n", argv[0]);
        return 2;
    }
    cmsHPROFILE printer = PrinterProfile();
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const bool ok = printer && srgb && cmsSaveProfileToFile(printer, argv[1]) && cmsSaveProfileToFile(srgb, argv[2]);
    if (printer) cmsCloseProfile(printer);
    if (srgb) cmsCloseProfile(srgb);
    return ok ? 0 : 1;
}
