/* A customer's program with two drawing threads, against the public header
 * and the shipped library only. Usage: t710_customer_area <rounds>
 *
 * "shared": one thread draws landscape texts near the card's lower edge
 * while another prepares portrait canvases. Both use the print area of the
 * process, so a text may meet the portrait margins and be refused.
 * "own": the text thread first keeps its own print area (the print-region
 * call with isGlobal 0); the portrait canvases then never move or refuse it.
 *
 * Prints "<phase> placed N refused M" for each phase and "done" at the end;
 * any other result ends it with "fail <step> 0x<code>" and exit code 1. */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

#include "VTRetransfer710App.h"

#define OUT_OF_PRINT_AREA 0x580800Cu

struct Run {
    int rounds;
    int ownArea;
    int placed, refused;
    const char* failStep;
    unsigned failCode;
};

#define STEP(run, name, call)                       \
    do {                                            \
        int code_ = (call);                         \
        if (code_ != 0) {                           \
            (run)->failStep = (name);               \
            (run)->failCode = (unsigned)code_;      \
            return NULL;                            \
        }                                           \
    } while (0)

/* 54.6 mm down is 1290 px: inside the landscape area (up to 1299 below its
 * 25 px margin), past it under the portrait margin of 45 px (up to 1279). */
static void* Texts(void* arg) {
    struct Run* run = arg;
    int i;
    if (run->ownArea) STEP(run, "SetPrintRgnAndOffset", T710SetPrintRgnAndOffset(45, 25, 2022, 1275, 0));
    for (i = 0; i < run->rounds; ++i) {
        int code;
        STEP(run, "ClearCanvas", T710ClearCanvas());
        STEP(run, "PrepareCanvas", T710PrepareCanvas(0, 0));
        STEP(run, "SetFont", T710SetFont(L"Arial", 12.0f));
        code = T710DrawText(5, 54.6, 40, 8, L"Area", 0);
        if (code == 0) {
            ++run->placed;
        } else if ((unsigned)code == OUT_OF_PRINT_AREA) {
            ++run->refused;
        } else {
            run->failStep = "DrawText";
            run->failCode = (unsigned)code;
            return NULL;
        }
    }
    return NULL;
}

static void* Portraits(void* arg) {
    struct Run* run = arg;
    int i;
    for (i = 0; i < run->rounds; ++i) {
        STEP(run, "ClearCanvas portrait", T710ClearCanvas());
        STEP(run, "SetCanvasPortrait", T710SetCanvasPortrait(1));
        STEP(run, "PrepareCanvas portrait", T710PrepareCanvas(0, 0));
        ++run->placed;
    }
    return NULL;
}

static int Phase(const char* name, int rounds, int ownArea) {
    struct Run texts = {0, 0, 0, 0, NULL, 0}, portraits = {0, 0, 0, 0, NULL, 0};
    pthread_t a, b;
    texts.rounds = portraits.rounds = rounds;
    texts.ownArea = ownArea;
    if (pthread_create(&a, NULL, Texts, &texts) != 0) return 2;
    if (pthread_create(&b, NULL, Portraits, &portraits) != 0) return 2;
    pthread_join(a, NULL);
    pthread_join(b, NULL);
    if (texts.failStep || portraits.failStep) {
        const struct Run* failed = texts.failStep ? &texts : &portraits;
        printf("fail %s 0x%x\n", failed->failStep, failed->failCode);
        return 1;
    }
    printf("%s placed %d refused %d\n", name, texts.placed, texts.refused);
    return 0;
}

int main(int argc, char** argv) {
    int rounds, code;
    if (argc < 2 || (rounds = atoi(argv[1])) < 1) return 2;
    code = T710LibInit();
    if (code != 0) {
        printf("fail LibInit 0x%x\n", (unsigned)code);
        return 1;
    }
    if ((code = Phase("shared", rounds, 0)) != 0) return code;
    if ((code = Phase("own", rounds, 1)) != 0) return code;
    code = T710LibClear();
    if (code != 0) {
        printf("fail LibClear 0x%x\n", (unsigned)code);
        return 1;
    }
    printf("done\n");
    return 0;
}
