/* A customer's program: plain C11 against the public header and the shipped
 * library folder, nothing else. It carries one two-sided card through the
 * printer at the address given and writes what it saw as "key value" lines
 * for the test that runs it.
 *
 *   pq5x_customer card <ip:port>     the whole card
 *   pq5x_customer frozen <ip:port>   one print with 5 s time-outs, timed while
 *                                    the printer freezes; then waits for a line
 *                                    on its input before it disconnects
 *   pq5x_customer status <ip:port>   the JSON status reply for each input line
 *   pq5x_customer dropped <ip:port>  one print while the printer drops the line
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "VTPQ5x.h"

static int g_failures = 0;

static void Check(const char* what, int rc, int want) {
    printf("rc %s %d\n", what, rc);
    if (rc != want) {
        printf("FAIL %s: %d, wanted %d\n", what, rc, want);
        ++g_failures;
    }
}

static double Now(void) {
    struct timespec t;
    timespec_get(&t, TIME_UTC);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A 24-bit BMP of w x h: left half red, right half blue. */
static unsigned char* MakeBmp(int w, int h, unsigned int* size) {
    const unsigned int row = (unsigned int)((w * 3 + 3) & ~3);
    const unsigned int total = 54u + row * (unsigned int)h;
    unsigned char* b = calloc(total, 1);
    int x, y;
    if (!b) return NULL;
    b[0] = 'B';
    b[1] = 'M';
    memcpy(b + 2, &total, 4);
    b[10] = 54;
    b[14] = 40;
    memcpy(b + 18, &w, 4);
    memcpy(b + 22, &h, 4);
    b[26] = 1;
    b[28] = 24;
    for (y = 0; y < h; ++y)
        for (x = 0; x < w; ++x) {
            unsigned char* p = b + 54 + row * (unsigned int)y + (unsigned int)x * 3u;
            p[0] = (unsigned char)(x < w / 2 ? 0 : 255); /* blue */
            p[2] = (unsigned char)(x < w / 2 ? 255 : 0); /* red */
        }
    *size = total;
    return b;
}

static VTPQ5x_HANDLE Face(void) {
    VTPQ5x_HANDLE face = 0;
    Check("CreateCardFaceContext", VTPQ5x_CreateCardFaceContext(0, 0, &face), 0);
    Check("SetTextFontName", VTPQ5x_CFCDraw_SetTextFontName(face, 0, "DejaVu Sans"), 0);
    Check("SetTextFontSize", VTPQ5x_CFCDraw_SetTextFontSize(face, 0, 12), 0);
    return face;
}

/* The preview image and the print file of a face, each on its own line. */
static void Preview(VTPQ5x_HANDLE face, const char* side) {
    char path[1024];
    int len = (int)sizeof path;
    Check("PreviewCFC image", VTPQ5x_PreviewCFC(face, 0, path, &len), 0);
    printf("preview %s %s\n", side, path);
    len = (int)sizeof path;
    Check("PreviewCFC print file", VTPQ5x_PreviewCFC(face, 1, path, &len), 0);
    printf("prn %s %s\n", side, path);
}

/* Faults the drawing calls only store and the preview finds. */
static void LateErrors(void) {
    char path[512];
    int len = (int)sizeof path;
    VTPQ5x_HANDLE face = 0;
    Check("CreateCardFaceContext bare", VTPQ5x_CreateCardFaceContext(0, 0, &face), 0);
    Check("DrawText without font", VTPQ5x_DrawText(face, "K", 5, 5, 40, 8, "no font"), 0);
    Check("PreviewCFC without font", VTPQ5x_PreviewCFC(face, 0, path, &len), 10402);
    Check("DrawImage of one byte", VTPQ5x_DrawImage(face, "YMC", 1, 1, 2, 2, 0, 1, "A", 1), 103);
    Check("DeleteCardFaceContext bare", VTPQ5x_DeleteCardFaceContext(face), 0);
    face = Face();
    /* Laid out glyph by glyph, a text taller than its box is refused; as one
     * run (the default) it is drawn from the box's top and cut at its foot. */
    Check("SetTextFontSize tall", VTPQ5x_CFCDraw_SetTextFontSize(face, 0, 40), 0);
    Check("SetTextStrMode glyphs", VTPQ5x_CFCDraw_SetTextStrMode(face, 1, 1), 0);
    Check("DrawText taller than its box", VTPQ5x_DrawText(face, "K", 5, 5, 40, 2, "tall"), 0);
    len = (int)sizeof path;
    Check("PreviewCFC text taller than its box", VTPQ5x_PreviewCFC(face, 0, path, &len), 103);
    Check("DeleteCardFaceContext tall", VTPQ5x_DeleteCardFaceContext(face), 0);
    face = Face();
    Check("SetTextFontSize tall run", VTPQ5x_CFCDraw_SetTextFontSize(face, 0, 40), 0);
    Check("DrawText run taller than its box", VTPQ5x_DrawText(face, "K", 5, 5, 60, 8, "tall"), 0);
    Check("DrawText run in a box that holds it", VTPQ5x_DrawText(face, "K", 5, 26, 60, 25, "tall"), 0);
    len = (int)sizeof path;
    Check("PreviewCFC run taller than its box", VTPQ5x_PreviewCFC(face, 0, path, &len), 0);
    printf("tall %s\n", path);
    Check("DeleteCardFaceContext tall", VTPQ5x_DeleteCardFaceContext(face), 0);
}

static void Card(VTPQ5x_HANDLE dev) {
    /* Exactly the 64 bytes the header asks for (ASan would see one more). */
    char a[64], b[64], c[64], d[64], e[64], f[64];
    double chassis = 0, head = 0, heater = 0;
    unsigned int mainStatus = 0, error = 0, warning = 0;
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0, pos = -1;
    unsigned int bmpSize = 0;
    unsigned char* bmp = MakeBmp(40, 30, &bmpSize);
    VTPQ5x_HANDLE front, back;

    Check("GetPrtStatus",
          VTPQ5x_GetPrtStatus(dev, &chassis, &head, &heater, &mainStatus, &error, &warning), 0);
    printf("status %u %u %u\n", mainStatus, error, warning);
#define ZERO() (memset(a, 0, sizeof a), memset(b, 0, sizeof b), memset(c, 0, sizeof c), memset(d, 0, sizeof d), \
                memset(e, 0, sizeof e), memset(f, 0, sizeof f))
    ZERO();
    Check("GetPrtVersionInfo", VTPQ5x_GetPrtVersionInfo(dev, a, b, c, d, e), 0);
    printf("version %.64s|%.64s|%.64s|%.64s|%.64s\n", a, b, c, d, e);
    ZERO();
    Check("GetPrtDeviceInfo", VTPQ5x_GetPrtDeviceInfo(dev, a, b, c, d, e, f), 0);
    printf("device %.64s|%.64s|%.64s|%.64s|%.64s|%.64s\n", a, b, c, d, e, f);
    Check("GetPrtCountInfo", VTPQ5x_GetPrtCountInfo(dev, &n1, &n2, &n3, &n4, &n5, &n6), 0);
    printf("count %d %d %d %d %d %d\n", n1, n2, n3, n4, n5, n6);
    ZERO();
    Check("GetPrtConsumableInfo", VTPQ5x_GetPrtConsumableInfo(dev, a, &n1, b, &n2), 0);
    printf("consumable %.64s|%d|%.64s|%d\n", a, n1, b, n2);
    ZERO();
    /* The VQ4100 reports no sensors: the query answers with no outputs. */
    printf("rc GetPrtSensorStatus %d\n", VTPQ5x_GetPrtSensorStatus(dev, 0, &n1));
    Check("GetPrtHeadInfo", VTPQ5x_GetPrtHeadInfo(dev, &n1, a), 0);
    printf("head %d %.64s\n", n1, a);

    Check("FeedCard", VTPQ5x_FeedCard(dev, 0, 0, 0, 0, 1, 20000), 0);
    Check("GetCardPos", VTPQ5x_GetCardPos(dev, &pos), 0);
    printf("pos loaded %d\n", pos);

    front = Face();
    Check("DrawText colour", VTPQ5x_DrawText(front, "YMC", 5, 5, 50, 8, "Front colour"), 0);
    Check("DrawImage", VTPQ5x_DrawImage(front, "YMC", 60, 5, 20, 15, 0, 1, (const char*)bmp, bmpSize), 0);
    Check("SetTextColor black", VTPQ5x_CFCDraw_SetTextColor(front, 0, (int)0xFF000000u), 0);
    Check("DrawText black on K", VTPQ5x_DrawText(front, "K", 5, 15, 50, 8, "Black resin"), 0);
    Check("DrawText black on YMC", VTPQ5x_DrawText(front, "YMC", 5, 45, 50, 8, "Black dye"), 0);
    Check("SetBarCodeEcLvl", VTPQ5x_CFCDraw_SetBarCodeEcLvl(front, 0, 1), 0);
    Check("DrawBarCode QR", VTPQ5x_DrawBarCode(front, "K", 60, 25, 22, 22, 58, "card-0815"), 0);
    Check("DrawBarCode 128", VTPQ5x_DrawBarCode(front, "K", 5, 25, 50, 14, 20, "PLQ-4711"), 0);
    Check("FullCoverPrint", VTPQ5x_FullCoverPrint(front, "O"), 0);
    {
        /* A preview without a buffer only draws; a short buffer gets the path cut. */
        char shortPath[10];
        int shortLen = (int)sizeof shortPath;
        Check("PreviewCFC without buffer", VTPQ5x_PreviewCFC(front, 0, NULL, NULL), 0);
        memset(shortPath, 'x', sizeof shortPath);
        Check("PreviewCFC short buffer", VTPQ5x_PreviewCFC(front, 0, shortPath, &shortLen), 0);
        printf("short %d %s\n", shortLen, shortLen == 9 && shortPath[9] == 0 ? shortPath : "(not cut)");
    }
    Preview(front, "front");
    Check("PrintCFC front", VTPQ5x_PrintCFC(dev, front, 0, 0, 1, 30000), 0);

    Check("FlipCard", VTPQ5x_FlipCard(dev, 1, 20000), 0);
    back = Face();
    Check("DrawText back", VTPQ5x_DrawText(back, "K", 5, 5, 60, 8, "Back side"), 0);
    Check("DrawBarCode back", VTPQ5x_DrawBarCode(back, "K", 5, 20, 60, 14, 20, "BACK-42"), 0);
    /* Chinese in a Latin face: the glyphs come from a face that has them. */
    Check("DrawText CJK", VTPQ5x_DrawText(back, "K", 5, 38, 40, 10, "\xe5\x8d\xa1\xe7\x89\x87"), 0);
    Preview(back, "back");
    Check("PrintCFC back", VTPQ5x_PrintCFC(dev, back, 0, 0, 1, 30000), 0);

    Check("EjectCard", VTPQ5x_EjectCard(dev, 0, 0, 0, 1, 20000), 0);
    pos = -1;
    Check("GetCardPos", VTPQ5x_GetCardPos(dev, &pos), 0);
    printf("pos ejected %d\n", pos);
    LateErrors();
    Check("DeleteCardFaceContext front", VTPQ5x_DeleteCardFaceContext(front), 0);
    Check("DeleteCardFaceContext back", VTPQ5x_DeleteCardFaceContext(back), 0);
    free(bmp);
}

static void Frozen(VTPQ5x_HANDLE dev) {
    VTPQ5x_HANDLE face = Face();
    double start, took;
    int rc;
    Check("SetCommTimeout", VTPQ5x_SetCommTimeout(dev, 2, 5000, 5000), 0);
    Check("DrawText", VTPQ5x_DrawText(face, "YMC", 5, 5, 50, 8, "Frozen"), 0);
    Check("DrawRectangle", VTPQ5x_DrawRectangle(face, "YMC", 0, 0, 85.6, 53.98), 0);
    printf("printing\n");
    fflush(stdout);
    start = Now();
    rc = VTPQ5x_PrintCFC(dev, face, 0, 0, 1, 5000);
    took = Now() - start;
    printf("frozen rc %d took %.3f\n", rc, took);
    if (rc == 0) {
        printf("FAIL a stopped printer printed\n");
        ++g_failures;
    }
    Check("DeleteCardFaceContext", VTPQ5x_DeleteCardFaceContext(face), 0);
}

/* The status words as the printer reports them, one JSON reply a line of
 * input, until the input ends. */
static void Status(void) {
    char line[64];
    static char reply[8192];
    Check("SetLibLang English", VTPQ5x_SetLibLang(1), 0);
    while (fgets(line, sizeof line, stdin)) {
        int len = (int)sizeof reply;
        const char* cmd = "{\"Cmd\":\"GetPrtStatus\"}";
        memset(reply, 0, sizeof reply);
        Check("Prt_Func GetPrtStatus", VTPQ5x_Prt_Func(cmd, (int)strlen(cmd), reply, &len), 0);
        for (len = 0; reply[len]; ++len)
            if (reply[len] == '\n' || reply[len] == '\r' || reply[len] == '\t') reply[len] = ' ';
        printf("reply %s\n", reply);
        fflush(stdout);
    }
}

int main(int argc, char** argv) {
    char msg[256];
    char list[4096];
    int len = (int)sizeof msg, size, num = 0;
    VTPQ5x_HANDLE dev = 0;
    uint64_t init;
    if (argc != 3) {
        fprintf(stderr, "usage: %s card|frozen|status|dropped <ip:port>\n", argv[0]);
        return 2;
    }
    init = VTPQ5x_Lib_Init(NULL, 0, msg, &len);
    printf("rc Lib_Init %u\n", (unsigned)(init & 0xFFFFFFFFu));
    if (init != 0) return 1;
    setvbuf(stdout, NULL, _IOLBF, 0);

    size = (int)sizeof list;
    printf("rc EnumDev before %d\n", VTPQ5x_EnumDev(2, list, &size, &num));
    Check("ConnNetworkDev", VTPQ5x_ConnNetworkDev(0, argv[2], &dev), 0);
    if (dev != 0) {
        unsigned int st = 0, err = 0, warn = 0;
        double t1, t2, t3;
        /* Waiting without end, then the usual time-outs again. */
        Check("SetCommTimeout forever", VTPQ5x_SetCommTimeout(dev, 2, 0xFFFFFFFFu, 0xFFFFFFFFu), 0);
        Check("GetPrtStatus waiting forever", VTPQ5x_GetPrtStatus(dev, &t1, &t2, &t3, &st, &err, &warn), 0);
        Check("SetCommTimeout", VTPQ5x_SetCommTimeout(dev, 2, 5000, 5000), 0);
        if (strcmp(argv[1], "frozen") == 0) {
            char line[16];
            Frozen(dev);
            if (!fgets(line, sizeof line, stdin)) return 1;
        } else if (strcmp(argv[1], "status") == 0) {
            Status();
        } else if (strcmp(argv[1], "dropped") == 0) {
            /* The printer drops the connection mid-print; the next call reaches it again. */
            Frozen(dev);
            Check("GetPrtStatus after the drop", VTPQ5x_GetPrtStatus(dev, &t1, &t2, &t3, &st, &err, &warn), 0);
        } else {
            Card(dev);
            /* Enumerating again must not cost the connection. */
            size = (int)sizeof list;
            num = 0;
            printf("rc EnumDev after %d\n", VTPQ5x_EnumDev(2, list, &size, &num));
            Check("GetPrtStatus after EnumDev", VTPQ5x_GetPrtStatus(dev, &t1, &t2, &t3, &st, &err, &warn), 0);
        }
        Check("DisconnDev", VTPQ5x_DisconnDev(dev), 0);
    }
    Check("Lib_Clear", (int)VTPQ5x_Lib_Clear(), 0);
    printf("failures %d\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}
