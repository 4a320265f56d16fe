// VTExtraFunc: the maintenance console of libVTPQ5x. It takes no arguments.
#include <cstdio>

#include "ExtraFuncConsole.h"

int main()
{
    return vtextra::RunConsole(stdin);
}
