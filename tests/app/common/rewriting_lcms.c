/* Test double that rewrites the caller's picture with a larger one, as an
   editor saving it would, just before it hands the call to the real colour
   library. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

typedef int (*Transform)(const uint16_t *, const char *, const char *, unsigned char *);

static int copyFile(const char *from, const char *to)
{
    FILE *in = fopen(from, "rb");
    if (!in)
        return 0;
    FILE *out = fopen(to, "wb");
    if (!out) {
        fclose(in);
        return 0;
    }
    char buf[4096];
    size_t n;
    int ok = 1;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        ok = ok && fwrite(buf, 1, n, out) == n;
    fclose(in);
    return fclose(out) == 0 && ok;
}

int checkAndTransform(const uint16_t *image, const char *inProfile, const char *outProfile, unsigned char *rgb)
{
    const char *from = getenv("LCMS_REWRITE_FROM");
    const char *to = getenv("LCMS_REWRITE_TO");
    const char *real = getenv("LCMS_REAL");
    if (!from || !to || !real || !copyFile(from, to))
        return 0;
    void *lib = dlopen(real, RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return 0;
    Transform transform = (Transform)dlsym(lib, "checkAndTransform");
    const int ok = transform ? transform(image, inProfile, outProfile, rgb) : 0;
    dlclose(lib);
    return ok;
}
