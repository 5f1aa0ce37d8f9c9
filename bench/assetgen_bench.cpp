// The asset generator's cost beside another generator's (an older revision's, built by
// bench/assetgen_against.sh REV). Each iteration runs both once, one after the other, each writing into a
// temporary folder of its own, and takes each child's CPU time (user and system) from wait4: the time a
// busy machine keeps it waiting counts for neither, and both meet the same load. Reported: this tree's
// CPU time a run (the manual time), the other's ("against_cpu_s") and the ratio of the two ("ratio").
//   build/bench/bench_assetgen_bench [--assetgen=PATH] [--against=PATH] [--runs=N] [--instructions]
// --assetgen defaults to this build's generator (build/tools/assetgen); without --against only it runs.
// --runs sets the iterations (default 3). --instructions also runs each generator once under callgrind
// and reports their instruction counts and ratio, which the machine's load does not change (minutes).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace {

struct TOptions {
    std::string Assetgen;
    std::string Against;
    int64_t Runs = 3;
    bool Instructions = false;
};
TOptions gOptions;

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// A folder of its own under the system's temporary folder, removed with everything in it when it goes.
class TScratch {
public:
    TScratch() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/assetgen-bench.XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TScratch() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Runs `argv` with stdout and stderr into `log` (or /dev/null) and waits for it: its CPU seconds, or
// nothing when it could not start or did not end with status 0.
std::optional<double> RunChild(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        const int out = open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// One run of a generator into a fresh folder: its CPU seconds.
std::optional<double> GeneratorCpu(const std::string& generator) {
    const TScratch scratch;
    if (scratch.Path().empty()) return std::nullopt;
    return RunChild({generator, "--out", scratch.Path() + "/data"}, "");
}

// One run of a generator under callgrind: the instructions it executed.
std::optional<int64_t> GeneratorInstructions(const std::string& generator) {
    const TScratch scratch;
    if (scratch.Path().empty()) return std::nullopt;
    const std::string log = scratch.Path() + "/valgrind.log";
    if (!RunChild(
            {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + scratch.Path() + "/callgrind.out",
             generator, "--out", scratch.Path() + "/data"},
            log)) {
        return std::nullopt;
    }
    // "==PID== Collected : N" closes callgrind's summary.
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find("Collected :");
        if (at != std::string::npos) return std::strtoll(line.c_str() + at + 11, nullptr, 10);
    }
    return std::nullopt;
}

void BM_AssetgenCpu(benchmark::State& state) {
    const bool against = !gOptions.Against.empty();
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        const std::optional<double> a = GeneratorCpu(gOptions.Assetgen);
        const std::optional<double> b = against ? GeneratorCpu(gOptions.Against) : 0.0;
        if (!a || !b) {
            state.SkipWithError((std::string(a ? gOptions.Against : gOptions.Assetgen) + " failed").c_str());
            return;
        }
        state.SetIterationTime(*a);
        ours += *a;
        theirs += *b;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = ours / runs;
    if (against) {
        state.counters["against_cpu_s"] = theirs / runs;
        state.counters["ratio"] = ours / theirs;
    }
}

void BM_AssetgenInstructions(benchmark::State& state) {
    const bool against = !gOptions.Against.empty();
    for (auto _ : state) {
        const std::optional<int64_t> a = GeneratorInstructions(gOptions.Assetgen);
        const std::optional<int64_t> b = against ? GeneratorInstructions(gOptions.Against) : int64_t{0};
        if (!a || !b) {
            state.SkipWithError("a generator failed under callgrind (is valgrind installed?)");
            return;
        }
        state.counters["instructions"] = static_cast<double>(*a);
        if (against) {
            state.counters["against_instructions"] = static_cast<double>(*b);
            state.counters["ratio"] = static_cast<double>(*a) / static_cast<double>(*b);
        }
    }
}

// Takes this program's own options out of argv, leaving Google Benchmark's; false on a bad one.
bool TakeOptions(int* argc, char** argv) {
    gOptions.Assetgen = plat::ExecutableFolder() + "/../tools/assetgen";
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (a.substr(0, name.size()) != name) return std::nullopt;
            return std::string(a.substr(name.size()));
        };
        if (auto v = value("--assetgen=")) {
            gOptions.Assetgen = *v;
        } else if (auto w = value("--against=")) {
            gOptions.Against = *w;
        } else if (auto r = value("--runs=")) {
            gOptions.Runs = std::strtoll(r->c_str(), nullptr, 10);
            if (gOptions.Runs < 1) return false;
        } else if (a == "--instructions") {
            gOptions.Instructions = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    return !gOptions.Assetgen.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!TakeOptions(&argc, argv)) {
        std::fprintf(stderr, "usage: %s [--assetgen=PATH] [--against=PATH] [--runs=N>0] [--instructions]\n",
                     argv[0]);
        return 2;
    }
    benchmark::RegisterBenchmark("BM_AssetgenCpu", BM_AssetgenCpu)
        ->Iterations(gOptions.Runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (gOptions.Instructions) {
        benchmark::RegisterBenchmark("BM_AssetgenInstructions", BM_AssetgenInstructions)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
