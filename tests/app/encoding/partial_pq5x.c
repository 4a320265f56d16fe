/* A printer library that stops short: the first fifteen entry points of the
   binding's table and no VTPQ5x_RW_Open or any after it. */
#include <stdint.h>

/* Exports do-nothing stubs under C names with default visibility, so that a loader can resolve the
   first part of a table of entry points and then meets a missing one. */
#define EXPORT __attribute__((visibility("default")))

/* The casts to void mark the parameters as used on purpose and silence the compiler's warnings
   about them. */
EXPORT uint64_t VTPQ5x_Lib_Init(const char* a, int b, char* c, int* d) { (void)a; (void)b; (void)c; (void)d; return 0; }
EXPORT uint64_t VTPQ5x_Lib_Clear(void) { return 0; }
EXPORT int VTPQ5x_SetLibLang(int a) { (void)a; return 0; }
/* Leaves an empty string if there is a buffer; the length behind c keeps the caller's value. */
EXPORT int VTPQ5x_ApiRtnCodeToMsg(unsigned a, char* b, int* c) { (void)a; (void)c; if (b) b[0] = 0; return 0; }
/* Writes 0 through d when it is given and leaves the other outputs as they were. */
EXPORT int VTPQ5x_EnumDev(int a, char* b, int* c, int* d) { (void)a; (void)b; (void)c; if (d) *d = 0; return 0; }
/* The one stub that returns 1 and not 0. The handle behind c is not written, so a caller must not
   use it. */
EXPORT int VTPQ5x_ConnEnumeratedDev(int a, const char* b, uintptr_t* c) { (void)a; (void)b; (void)c; return 1; }
EXPORT int VTPQ5x_DisconnDev(uintptr_t a) { (void)a; return 0; }
EXPORT int VTPQ5x_SetCommTimeout(uintptr_t a, int b, unsigned c, unsigned d) { (void)a; (void)b; (void)c; (void)d; return 0; }
EXPORT int VTPQ5x_FeedCard(uintptr_t a, int b, int c, int d, int e, int f, int g) { (void)a; (void)b; (void)c; (void)d; (void)e; (void)f; (void)g; return 0; }
EXPORT int VTPQ5x_MoveCard(uintptr_t a, int b, int c, int d, int e) { (void)a; (void)b; (void)c; (void)d; (void)e; return 0; }
EXPORT int VTPQ5x_EjectCard(uintptr_t a, int b, int c, int d, int e, int f) { (void)a; (void)b; (void)c; (void)d; (void)e; (void)f; return 0; }
/* Returns 0 without writing the outputs, so they hold whatever the caller put there. */
EXPORT int VTPQ5x_GetPrtStatus(uintptr_t a, double* b, double* c, double* d, unsigned* e, unsigned* f, unsigned* g) { (void)a; (void)b; (void)c; (void)d; (void)e; (void)f; (void)g; return 0; }
EXPORT int VTPQ5x_GetCardPos(uintptr_t a, int* b) { (void)a; (void)b; return 0; }
EXPORT int VTPQ5x_RW_Mag_Read(char* k, unsigned char t, unsigned char* a, unsigned* b, unsigned char* c, unsigned* d, unsigned char* e, unsigned* f) { (void)k; (void)t; (void)a; (void)b; (void)c; (void)d; (void)e; (void)f; return 0; }
EXPORT int VTPQ5x_RW_Mag_Write(char* k, unsigned char t, unsigned char* a, unsigned b, unsigned char* c, unsigned d, unsigned char* e, unsigned f) { (void)k; (void)t; (void)a; (void)b; (void)c; (void)d; (void)e; (void)f; return 0; }
