// One deliberate fault per run, chosen by the argument, for the tests that
// prove a sanitizer build turns such faults into failures.
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const int variable = argc; // not a constant the compiler could fold
    if (std::strcmp(argv[1], "heap-overflow") == 0) {
        std::unique_ptr<char[]> buffer(new char[8]);
        std::memset(buffer.get(), 0, 8);
        return buffer[7 + variable]; // reads past the end
    }
    if (std::strcmp(argv[1], "use-after-free") == 0) {
        int* value = new int(variable);
        delete value;
        return *value;
    }
    if (std::strcmp(argv[1], "signed-overflow") == 0) {
        int big = 0x7fffffff - 1 + variable; // overflows for argc >= 2
        std::printf("%d\n", big);
        return 0;
    }
    return 2;
}
