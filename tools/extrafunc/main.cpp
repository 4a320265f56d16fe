#include <cstdio>

int main()
{
    std::puts("VTExtraFunc");
    return 0;
}
