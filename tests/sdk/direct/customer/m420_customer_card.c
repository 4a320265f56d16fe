/* A customer's program against the public header and the shipped library
 * only: one two-sided card through the whole flow. Usage:
 *   m420_customer_card <work folder> [read time-out ms]
 * Prints "preview <front|back> <path>" for each face and "done" at the end;
 * the first failing call ends it with "fail <step> 0x<code>" and exit code 1. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "VTDirect420QeApp.h"

#define STEP(name, call)                                                   \
    do {                                                                   \
        unsigned code_ = (call);                                                \
        if (code_ != 0) {                                                  \
            printf("fail %s 0x%x\n", (name), (unsigned)code_);             \
            return 1;                                                      \
        }                                                                  \
    } while (0)

/* A 24-bit picture, red on the left and blue on the right. */
static int WritePicture(const char* path) {
    enum { W = 64, H = 40 };
    unsigned char head[54] = {'B', 'M'};
    const unsigned row = W * 3, size = 54 + row * H;
    FILE* f = fopen(path, "wb");
    int x, y;
    if (!f) return 1;
    head[2] = (unsigned char)size;
    head[3] = (unsigned char)(size >> 8);
    head[10] = 54;
    head[14] = 40;
    head[18] = W;
    head[22] = H;
    head[26] = 1;
    head[28] = 24;
    fwrite(head, 1, sizeof head, f);
    for (y = 0; y < H; ++y)
        for (x = 0; x < W; ++x) {
            const unsigned char bgr[3] = {(unsigned char)(x < W / 2 ? 0 : 255), 0, (unsigned char)(x < W / 2 ? 255 : 0)};
            fwrite(bgr, 1, 3, f);
        }
    return fclose(f) != 0;
}

/* Text, picture, QR code, Code 128 and black text both ways on one face. */
static int DrawFace(const char* picture, const char* qr, const char* code128, const wchar_t* label) {
    STEP("PrepareCanvas", M420QePrepareCanvas(0, 0));
    /* A family by the name customers use: the folder's aliases map it to an installed one. */
    STEP("SetFont", M420QeSetFont(L"Arial", 12.0f));
    STEP("SetTextColor", M420QeSetTextColor(0, 0, 0));
    /* Black text: 0 prints it with the black panel, 1 with the colour panels. */
    STEP("DrawText K", M420QeDrawText(5, 3, 40, 8, label, 0));
    STEP("DrawText colour", M420QeDrawText(5, 13, 40, 8, label, 1));
    STEP("DrawImage", M420QeDrawImage(50, 3, 30, 18, picture, 1));
    STEP("SetCodeColor", M420QeSetCodeColor(0, 0, 0));
    STEP("DrawQRCode", M420QeDrawQRCode(5, 24, 25, 25, qr, 0));
    STEP("SetBarCodePara", M420QeSetBarCodePara(20, 0, 0));
    STEP("DrawBarCode", M420QeDrawBarCode(35, 30, 48, 15, code128, 0));
    return 0;
}

int main(int argc, char** argv) {
    char list[2048] = {0}, picture[512], front[256] = {0}, back[256] = {0}, preview[512];
    unsigned int listLen = sizeof list;
    int num = 0, len, pos = -1;
    short chassisTemp, headTemp;
    int remaining = -1;
    unsigned int mainStatus, subStatus, errorStatus, warningStatus;
    unsigned char mainCode, subCode, have = 0;
    char* end;
    char name[64] = {0}, maker[64] = {0}, serial[64] = {0}, date[64] = {0}, firmware[64] = {0};
    int nameLen = sizeof name, makerLen = sizeof maker, serialLen = sizeof serial, dateLen = sizeof date,
        firmwareLen = sizeof firmware;
    unsigned int headCount = 0, cardCount = 0, mainFw = 0, fpga = 0;
    if (argc < 2) return 2;
    snprintf(picture, sizeof picture, "%s/picture.bmp", argv[1]);
    if (WritePicture(picture)) return 2;

    STEP("LibInit", M420QeLibInit());
    if (argc > 2) STEP("TcpSetTimeout", M420QeTcpSetTimeout(atoi(argv[2]), atoi(argv[2])));
    STEP("EnumTcpPrt", M420QeEnumTcpPrt(list, &listLen, &num));
    if (num < 1) {
        printf("fail EnumTcpPrt none\n");
        return 1;
    }
    list[listLen < sizeof list ? listLen : sizeof list - 1] = '\0';
    end = strchr(list, '\n');
    if (end) *end = '\0';
    STEP("SelectPrt", M420QeSelectPrt(list));
    STEP("QueryPrtStatus", M420QeQueryPrtStatus(&chassisTemp, &headTemp, &mainStatus, &subStatus, &errorStatus,
                                                &warningStatus, &mainCode, &subCode));
    printf("status 0x%08x 0x%08x\n", mainStatus, errorStatus);
    STEP("GetRibbonRemaining", M420QeGetRibbonRemaining(&remaining));
    printf("ribbon %d\n", remaining);

    STEP("GetPrtInfo", M420QeGetPrtInfo(&headCount, &cardCount, &mainFw, &fpga));
    printf("counts %u %u 0x%x 0x%x\n", headCount, cardCount, mainFw, fpga);
    STEP("GetPrtManufInfo", M420QeGetPrtManufInfo(name, &nameLen, maker, &makerLen, serial, &serialLen, date, &dateLen,
                                             firmware, &firmwareLen));
    printf("device %s|%s|%s\n", name, maker, serial);
    STEP("CardInject", M420QeCardInject(0));
    STEP("IsPrtHaveCard", M420QeIsPrtHaveCard(&have));
    STEP("GetCardPos", M420QeGetCardPos(&pos));
    printf("card %u %d\n", (unsigned)have, pos);

    if (DrawFace(picture, "FRONT-QR-420", "FRONT128", L"Front")) return 1;
    len = sizeof front;
    STEP("CommitCanvas front", M420QeCommitCanvas(front, &len));
    if (DrawFace(picture, "BACK-QR-420", "BACK128", L"Back")) return 1;
    len = sizeof back;
    STEP("CommitCanvas back", M420QeCommitCanvas(back, &len));

    len = sizeof preview;
    STEP("GetPreviewImg front", M420QeGetPreviewImg(front, preview, &len));
    printf("preview front %s\n", preview);
    len = sizeof preview;
    STEP("GetPreviewImg back", M420QeGetPreviewImg(back, preview, &len));
    printf("preview back %s\n", preview);

    STEP("PrintDraw", M420QePrintDraw(front, back));
    STEP("CardTurnover", M420QeCardTurnover());
    STEP("GetCardPos after turnover", M420QeGetCardPos(&pos));
    printf("turned %d\n", pos);
    STEP("CardEject", M420QeCardEject(0));
    STEP("GetCardPos after eject", M420QeGetCardPos(&pos));
    printf("ejected %d\n", pos);
    STEP("ClearCanvas", M420QeClearCanvas());
    /* Bad input is refused at the draw call; a box lower than a line is not. */
    STEP("PrepareCanvas again", M420QePrepareCanvas(0, 0));
    printf("bad %x %x %x\n", (unsigned)M420QeDrawText(5, 5, 40, 2, L"Low", 0),
           (unsigned)M420QeDrawImage(5, 5, 20, 20, "/nonexistent/picture.png", 0),
           (unsigned)M420QeDrawBarCode(5, 30, 40, 10, "\xD6\xD0\xCE\xC4", 0));
    STEP("ClearCanvas again", M420QeClearCanvas());
    STEP("LibClear", M420QeLibClear());
    printf("done\n");
    return 0;
}
