/* Writes Little CMS's built-in sRGB profile to the file named by argv[1]:
   the input profile the picture panels convert from. */
#include <lcms2.h>
#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <profile file>\n", argv[0]);
        return 2;
    }
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile)
        return 1;
    const int ok = cmsSaveProfileToFile(profile, argv[1]);
    cmsCloseProfile(profile);
    if (!ok) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        remove(argv[1]);
        return 1;
    }
    return 0;
}
