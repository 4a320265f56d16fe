/* A host program that starts the library as a customer's program does and
 * then aborts, for the test that looks for the crash report it leaves.
 * It prints "started" once the library is up. */
#include <stdio.h>
#include <stdlib.h>

#include "VTPQ5x.h"

int main(void) {
    char msg[256] = {0};
    int len = (int)sizeof msg;
    const unsigned long long rc = (unsigned long long)VTPQ5x_Lib_Init("|LogInit:2|", 11, msg, &len);
    if (rc != 0) {
        printf("init %llu %s\n", rc, msg);
        return 2;
    }
    printf("started\n");
    fflush(stdout);
    abort();
}
