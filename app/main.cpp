#include <cstdio>

int main() {
    std::puts("zorbly " ZORBLY_VERSION);
    return 0;
}
