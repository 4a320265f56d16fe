/* Test double of the colour library: checks its arguments and writes a
   pattern that shows the row order and the byte order of the result. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

int checkAndTransform(const uint16_t *image, const char *inProfile, const char *outProfile,
                      unsigned char *rgb)
{
    FILE *in = fopen(inProfile, "rb");
    if (!in)
        return 0;
    fclose(in);
    /* The output profile decides the outcome: missing means failure. */
    FILE *out = fopen(outProfile, "rb");
    if (!out)
        return 0;
    fclose(out);

    /* The picture is 3 x 2 in every test; the length of its file name in
       UTF-16 units goes into blue so the wide path is seen to arrive whole. */
    size_t units = 0;
    for (size_t i = 0; image[i]; ++i)
        units = image[i] == '/' ? 0 : units + 1;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            unsigned char *p = rgb + (y * 3 + x) * 3;
            p[0] = (unsigned char)(10 * x + 1);
            p[1] = (unsigned char)(100 + y);
            p[2] = (unsigned char)(units & 0xff);
        }
    }
    return 1;
}
