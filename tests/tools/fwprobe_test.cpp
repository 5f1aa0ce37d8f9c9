// The framework probe: tunnel-table file handling and WAV inspection, run as the maintainer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/wav.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a of the whole tunnel-table file as the game builds it.
constexpr uint64_t kTunnelFileDigest = 0xe48dda8b1cffb8ffull;

// One probe run's result; exitCode stays -1 when popen fails or the probe does not exit normally.
struct ProbeRunResult {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Single-quotes s for the shell, turning each embedded quote into '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s' and paths with spaces or quotes pass as one argument.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the probe through the shell with stderr folded into stdout, collecting all output until end
// of file before pclose waits for the exit status.
ProbeRunResult RunProbe(const std::string& arguments) {
    // The probe is located relative to the test executable: the tools folder beside the
    // executable's parent folder.
    const std::string probe = (fs::path(plat::ExecutableFolder()) / ".." / "tools" / "fwprobe").string();
    ProbeRunResult result{-1, ""};
    std::FILE* pipe = ::popen((Quote(probe) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A probe killed by a signal has no exit code, so it reports -1 just like a failed start.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// 64-bit FNV-1a over every byte of the file: start from the offset basis, then for each byte xor
// it in and multiply by the prime; an empty or unopenable file yields the basis unchanged.
uint64_t Fnv1a64(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    uint64_t h = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        h = (h ^ static_cast<uint8_t>(*it)) * 1099511628211ull;
    }
    return h;
}

// Everything after the first line: what the tables hold, whether read or written.
std::string Contents(const std::string& output) { return output.substr(output.find('\n') + 1); }

class FwProbe : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and separate tests out of each other's
        // folders; remove_all first clears leftovers from an earlier aborted run.
        folder_ = fs::temp_directory_path() / ("torve-fwprobe-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path file = folder_ / name;
        // The temporary stream is destroyed at the end of this statement, flushing and closing the
        // file before its path is handed back.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    fs::path folder_;
};

// Three runs on one folder: the first must create the table, the second must read it back with the
// same printed tables, and the third, after the file is cut to 1000 bytes, must reject it and
// write it whole again.
TEST_F(FwProbe, TablesWritesTheFileThenReadsItAndRewritesAFileCutShort) {
    const fs::path table = folder_ / "tunneltable.tbl";
    const ProbeRunResult first = RunProbe("tables --data " + Quote(folder_.string()));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("tunneltable.tbl: written"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("SinTable: [0]=0 [256]=1023"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("TunnelTable2: (160,120)=(255,65280) (0,0)=(-340,544)"), std::string::npos)
        << first.output;
    // ASSERT stops the test here, so a wrong size is reported on its own rather than as a digest
    // mismatch.
    ASSERT_EQ(fs::file_size(table), 1843200u);
    EXPECT_EQ(Fnv1a64(table), kTunnelFileDigest);

    const ProbeRunResult second = RunProbe("tables --data " + Quote(folder_.string()));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("tunneltable.tbl: read"), std::string::npos) << second.output;
    // Only the first output line, written versus read, may differ between the runs.
    EXPECT_EQ(Contents(second.output), Contents(first.output));

    fs::resize_file(table, 1000);
    const ProbeRunResult third = RunProbe("tables --data " + Quote(folder_.string()));
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_NE(third.output.find("tunneltable.tbl: written"), std::string::npos) << third.output;
    EXPECT_EQ(Contents(third.output), Contents(first.output));
    EXPECT_EQ(fs::file_size(table), 1843200u);
    EXPECT_EQ(Fnv1a64(table), kTunnelFileDigest);
}

TEST_F(FwProbe, TablesInAFolderThatCannotBeWrittenStillPrintsTheTables) {
    // The absent subfolder is never created, so writing fails; the probe must still exit 0 and
    // print the tables it computed.
    const ProbeRunResult run = RunProbe("tables --data " + Quote((folder_ / "absent").string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("could not be written"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("TunnelTable0: (160,120)=(201,0)"), std::string::npos) << run.output;
}

TEST_F(FwProbe, WavPrintsTheFormatOrNamesTheFileItRefuses) {
    plat::WaveFormat f;
    f.channels = 2;
    f.samplesPerSec = 22050;
    f.bitsPerSample = 16;
    f.blockAlign = 4;
    f.avgBytesPerSec = 88200;
    // A consistent format: blockAlign 4 is 2 channels of 2 bytes, and 88200 is 22050 times 4; the
    // probe should report the 400 data bytes right after a 44-byte header.
    const std::vector<uint8_t> good = EncodeWav(f, std::vector<uint8_t>(400, 1));
    const fs::path goodFile = WriteFile("good.wav", good);
    const ProbeRunResult ok = RunProbe("wav " + Quote(goodFile.string()));
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_NE(ok.output.find("2 channel(s), 22050 Hz, 16 bits"), std::string::npos) << ok.output;
    EXPECT_NE(ok.output.find("data: 400 bytes at offset 44"), std::string::npos) << ok.output;

    // Inputs the probe must refuse, each with exit code 1 and the full path in its output: plain
    // text, a header cut to 30 bytes, and an empty file.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } bad[] = {
        {"text.wav", std::vector<uint8_t>(100, 'a')},
        {"cut header.wav", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
        {"empty.wav", {}},
    };
    for (const auto& b : bad) {
        const fs::path file = WriteFile(b.name, b.bytes);
        const ProbeRunResult run = RunProbe("wav " + Quote(file.string()));
        EXPECT_EQ(run.exitCode, 1) << b.name;
        EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
    }
    // A missing file is refused with exit 1 as well; only its file name has to appear.
    const ProbeRunResult missing = RunProbe("wav " + Quote((folder_ / "none.wav").string()));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("none.wav"), std::string::npos) << missing.output;
}

}  // namespace
