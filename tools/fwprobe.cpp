// fwprobe: looks at what the framework builds and reads.
//   fwprobe tables [--data DIR]  builds the fixed-point tables and the tunnel tables with DIR as the data
//                                folder, says whether "tunneltable.tbl" was read or written, prints a few
//                                entries and a digest of the tunnel tables
//   fwprobe wav FILE             prints the format and sample size of a WAV file, or why it is no clip
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "framework/load_error.h"
#include "framework/math_tables.h"
#include "framework/tunnel_table.h"
#include "framework/wav.h"
#include "platform/files.h"

namespace {

// This caps the bytes ReadRegularFile may load for the wav command at 256 << 20, which is 256 MiB.
constexpr uintmax_t kMaxWavBytes = uintmax_t{256} << 20;

int Usage() {
    std::fprintf(stderr, "usage: fwprobe tables [--data DIR]\n       fwprobe wav FILE\n");
    return 2;
}

// FNV-1a, 64 bits: a short fingerprint to compare runs and files by.
uint64_t Fnv1a64(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Reads table[i] for each listed index without any check, so every index the caller passes must
// lie inside that table.
void PrintEntries(const char* name, const int16_t* table, std::initializer_list<int> indices) {
    std::printf("%s:", name);
    for (int i : indices) std::printf(" [%d]=%d", i, table[i]);
    std::printf("\n");
}

// Samples the middle, first and last cells of a kTunnelHeight by kTunnelWidth table. The printed
// labels (160,120) and (319,239) name those cells only while the table is 240 rows by 320 columns.
void PrintTunnelPoints(const char* name, const TTunnelPoint (*table)[kTunnelWidth]) {
    const TTunnelPoint& centre = table[kTunnelHeight / 2][kTunnelWidth / 2];
    const TTunnelPoint& corner = table[0][0];
    const TTunnelPoint& last = table[kTunnelHeight - 1][kTunnelWidth - 1];
    std::printf("%s: (160,120)=(%d,%d) (0,0)=(%d,%d) (319,239)=(%d,%d)\n", name, centre.X, centre.Y, corner.X,
                corner.Y, last.X, last.Y);
}

// argc and argv start after the word "tables". Every argument must be part of a "--data DIR" pair,
// so a stray word or a trailing "--data" with no folder gives usage status 2. The folder is set
// before InitMathTables builds anything.
int RunTables(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            plat::SetDataFolder(argv[++i]);
        } else {
            return Usage();
        }
    }
    const TTunnelTableSource source = InitMathTables();
    const std::string folder = plat::RootFolder(plat::Root::Executable);
    // Each of the three sources gets its own line; the folder printed is the Executable root.
    switch (source) {
        case TTunnelTableSource::Read:
            std::printf("%s: read from %s\n", kTunnelTableFile, folder.c_str());
            break;
        case TTunnelTableSource::Written:
            std::printf("%s: written to %s\n", kTunnelTableFile, folder.c_str());
            break;
        case TTunnelTableSource::Unsaved:
            std::printf("%s: computed; could not be written to %s\n", kTunnelTableFile, folder.c_str());
            break;
    }
    PrintEntries("SinTable", SinTable, {0, 256, 512, 768, 1024});
    PrintEntries("CosTable", CosTable, {0, 256, 512, 768, 1024});
    PrintEntries("SlopeAngleTable", SlopeAngleTable, {0, 5, 6, 11, 12, 1010, 1011, 1024});
    PrintEntries("RandomTable", RandomTable, {0, 1, 2, 3, 1024});
    std::printf("FixedAngle: (100,100)=%d (1,0)=%d (0,1)=%d (-1,0)=%d (0,-1)=%d\n", FixedAngle(100, 100),
                FixedAngle(1, 0), FixedAngle(0, 1), FixedAngle(-1, 0), FixedAngle(0, -1));
    PrintTunnelPoints("TunnelTable0", TunnelTable0);
    PrintTunnelPoints("TunnelTable1", TunnelTable1);
    PrintTunnelPoints("TunnelTable2", TunnelTable2);
    // The digest is FNV-1a over the encoded bytes of all three tunnel tables, printed as 16 hex
    // digits so runs can be compared at a glance.
    std::printf("tunnel tables digest: %016" PRIx64 "\n", Fnv1a64(EncodeTunnelTables()));
    return 0;
}

// Takes exactly one argument, the file. Read or parse failures go through fail, which returns
// status 1, while a wrong argument count returns 2.
int RunWav(int argc, char** argv) {
    if (argc != 1) return Usage();
    const std::string path = argv[0];
    auto fail = [&](const std::string& reason) {
        std::fprintf(stderr, "fwprobe: %s\n", TLoadError(path, "", reason).what());
        return 1;
    };
    std::vector<uint8_t> bytes;
    std::string error;
    if (!plat::ReadRegularFile(path, kMaxWavBytes, &bytes, &error)) return fail(error);
    TWavInfo info;
    std::string reason;
    if (!ParseWav(bytes, &info, &reason)) return fail(reason);
    const plat::WaveFormat& f = info.Format;
    std::printf("%s: PCM, %u channel(s), %u Hz, %u bits, block align %u, %u bytes/s\n", path.c_str(),
                unsigned{f.channels}, f.samplesPerSec, unsigned{f.bitsPerSample}, unsigned{f.blockAlign},
                f.avgBytesPerSec);
    std::printf("data: %u bytes at offset %u", info.DataSize, info.DataOffset);
    // When the declared data size differs from the bytes actually present, both sizes are shown.
    if (info.DeclaredDataSize != info.DataSize) {
        std::printf(" (the file is cut short: %u declared)", info.DeclaredDataSize);
    }
    std::printf("\n");
    return 0;
}

}  // namespace

// argv + 2 skips the program name and the command word, so each subcommand sees only its own
// arguments. A missing or unknown command returns usage status 2.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "tables") return RunTables(argc - 2, argv + 2);
    if (command == "wav") return RunWav(argc - 2, argv + 2);
    return Usage();
}
