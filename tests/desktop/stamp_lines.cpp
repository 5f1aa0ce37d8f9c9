// stamp_lines: copies standard input to standard output line by line, each line led by the milliseconds
// since the program started and a space, flushed at once. The windowed scripts read the game's digest
// through it to see how long each frame waited for the one before it.
#include <chrono>
#include <cstdio>
#include <string>

int main() {
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    std::string line;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start).count();
        std::printf("%lld %s\n", static_cast<long long>(ms), line.c_str());
        std::fflush(stdout);
        line.clear();
    }
    return 0;
}
