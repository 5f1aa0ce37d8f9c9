// The texture-mapping tables and their cache file.
#include "framework/tunnel_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/math_tables.h"
#include "temp_data_folder.h"

namespace {

// FNV-1a over the whole file: the tables as the game has always built them.
constexpr uint64_t kTunnelFileDigest = 0xe48dda8b1cffb8ffull;

// FNV-1a with the standard 64-bit offset basis and prime. Each byte is XORed in before the
// multiply, which wraps modulo 2^64, so one changed byte anywhere in the image changes the digest.
uint64_t Fnv1a64(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Reads a signed 32-bit value stored low byte first, as the image stores each coordinate. Bytes 34
// 12 00 00 give 0x1234. A top bit set in the last byte comes back negative through the cast from
// uint32_t, which is how -165 reads.
int32_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<int32_t>(uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 |
                                uint32_t{bytes[offset + 2]} << 16 | uint32_t{bytes[offset + 3]} << 24);
}

// Zeroes all three tables, so a later check passes only if the values were really read or
// recomputed, not left over from an earlier test in this process.
void ClearTables() {
    std::memset(TunnelTable0, 0, sizeof TunnelTable0);
    std::memset(TunnelTable1, 0, sizeof TunnelTable1);
    std::memset(TunnelTable2, 0, sizeof TunnelTable2);
}

TEST(TunnelTable, PointsAtTheCentreAndTheCorner) {
    ComputeTunnelTables();
    // One expected point. points views a table as rows of kTunnelWidth points, so it is indexed
    // [y][x]; table is only a label for the trace.
    struct Case {
        const char* table;
        const TTunnelPoint (*points)[kTunnelWidth];
        int x, y;
        int32_t px, py;
    };
    const Case cases[] = {
        {"0", TunnelTable0, 160, 120, 201, 0},     {"1", TunnelTable1, 160, 120, 201, 256},
        {"2", TunnelTable2, 160, 120, 255, 65280}, {"0", TunnelTable0, 0, 0, -165, 10},
        {"1", TunnelTable1, 0, 0, -164, 124},      {"2", TunnelTable2, 0, 0, -340, 544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " at (" << c.x << ", " << c.y << ")");
        EXPECT_EQ(c.points[c.y][c.x].X, c.px);
        EXPECT_EQ(c.points[c.y][c.x].Y, c.py);
    }
}

TEST(TunnelTable, FileImageIsThreeLittleEndianBlocksRowByRow) {
    ComputeTunnelTables();
    const std::vector<uint8_t> image = EncodeTunnelTables();
    ASSERT_EQ(image.size(), kTunnelFileBytes);
    EXPECT_EQ(Fnv1a64(image), kTunnelFileDigest);
    // Points are stored row by row, 8 bytes each, X then Y, so the centre starts at (120 * 320 +
    // 160) * 8 = 308480. Its Y is 4 bytes later, and the same point of table n is a further n *
    // kTunnelBlockBytes in.
    const size_t centre = (size_t{120} * 320 + 160) * 8;
    EXPECT_EQ(LittleEndianAt(image, centre), 201);
    EXPECT_EQ(LittleEndianAt(image, kTunnelBlockBytes + centre + 4), 256);
    EXPECT_EQ(LittleEndianAt(image, 2 * kTunnelBlockBytes + centre + 4), 65280);
    EXPECT_EQ(LittleEndianAt(image, 0), -165);  // a negative value, two's complement
    // (239 * 320 + 319) * 8 = 614392 is the last point of a block, so the check reads the final X
    // of the third table.
    const size_t last = (size_t{239} * 320 + 319) * 8;
    EXPECT_EQ(LittleEndianAt(image, 2 * kTunnelBlockBytes + last), TunnelTable2[239][319].X);

    // Round trip: decoding into cleared tables and encoding again must give back the image byte
    // for byte.
    ClearTables();
    ASSERT_TRUE(DecodeTunnelTables(image));
    EXPECT_EQ(EncodeTunnelTables(), image);
}

TEST(TunnelTable, DecodeRefusesAnyOtherSizeAndLeavesTheTables) {
    ComputeTunnelTables();
    // Empty, arbitrary, and one byte either side of the exact size must all be refused before
    // anything is copied. Otherwise the 0x5A fill would show in the centre point checked below.
    for (size_t size : {size_t{0}, size_t{1000}, kTunnelFileBytes - 1, kTunnelFileBytes + 1}) {
        const std::vector<uint8_t> wrong(size, 0x5A);
        EXPECT_FALSE(DecodeTunnelTables(wrong)) << size;
        EXPECT_EQ(TunnelTable0[120][160].X, 201) << size;
    }
}

TEST(TunnelTable, StartUpWritesTheFileThenReadsIt) {
    TempDataFolder folder;
    EXPECT_EQ(InitMathTables(), TTunnelTableSource::Written);
    const std::vector<uint8_t> written = folder.Read(kTunnelTableFile);
    ASSERT_EQ(written.size(), kTunnelFileBytes);
    EXPECT_EQ(Fnv1a64(written), kTunnelFileDigest);

    ClearTables();
    // The tables were cleared and the file now exists, so start-up must take the values from it
    // and give back exactly what was written.
    EXPECT_EQ(InitMathTables(), TTunnelTableSource::Read);
    EXPECT_EQ(EncodeTunnelTables(), written);
    // Nothing but the table itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(TunnelTable, AFileOfTheWrongSizeIsRebuiltWithTheSameBytes) {
    // kTunnelFileBytes - 8 is one point short. A file of any wrong size counts as broken: the
    // tables are computed and the file is overwritten with the usual bytes.
    for (size_t size : {size_t{0}, size_t{1000}, kTunnelFileBytes - 8, kTunnelFileBytes + 1}) {
        SCOPED_TRACE(size);
        TempDataFolder folder;
        folder.Write(kTunnelTableFile, std::vector<uint8_t>(size, 0x77));
        EXPECT_EQ(InitMathTables(), TTunnelTableSource::Written);
        EXPECT_EQ(Fnv1a64(folder.Read(kTunnelTableFile)), kTunnelFileDigest);
        EXPECT_EQ(TunnelTable1[120][160].Y, 256);
    }
}

TEST(TunnelTable, AWholeFileIsTakenAsItIs) {
    TempDataFolder folder;
    std::vector<uint8_t> foreign(kTunnelFileBytes, 0);
    foreign[0] = 0x34;
    foreign[1] = 0x12;
    folder.Write("TunnelTable.TBL", foreign);  // found whatever its case
    // A file of the right size is used without checking its contents. The first X becomes 0x1234,
    // and the centre, zero in the file, stays 0 instead of the computed 201.
    EXPECT_EQ(InitMathTables(), TTunnelTableSource::Read);
    EXPECT_EQ(TunnelTable0[0][0].X, 0x1234);
    EXPECT_EQ(TunnelTable0[120][160].X, 0);
}

// A FIFO is no broken table but something else under its name: as every save, the table's leaves it
// there (and waits on it neither reading nor writing); the computed tables are used.
TEST(TunnelTable, AFifoUnderItsNameIsNeitherWaitedOnNorReplaced) {
    TempDataFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() / kTunnelTableFile).c_str(), 0600), 0);
    ClearTables();
    // The tables were cleared first, so the digest below shows they were computed even though
    // nothing was read or saved.
    EXPECT_EQ(InitMathTables(), TTunnelTableSource::Unsaved);
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / kTunnelTableFile));
    EXPECT_EQ(Fnv1a64(EncodeTunnelTables()), kTunnelFileDigest);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary left";
}

TEST(TunnelTable, AnUnwritableOrUnreadableFileStillLeavesComputedTables) {
    {
        TempDataFolder folder;
        // Moves the data folder to a path that does not exist, so the file can be neither read nor
        // written. The computed values must still be in place.
        plat::SetDataFolder((folder.Path() / "missing" / "folder").string());
        ClearTables();
        EXPECT_EQ(InitMathTables(), TTunnelTableSource::Unsaved);
        EXPECT_EQ(TunnelTable0[120][160].X, 201);
        EXPECT_EQ(TunnelTable2[0][0].Y, 544);
    }
    {
        // A folder where the file should be: it can be neither read nor replaced.
        TempDataFolder folder;
        std::filesystem::create_directories(folder.Path() / kTunnelTableFile / "inside");
        ClearTables();
        EXPECT_EQ(InitMathTables(), TTunnelTableSource::Unsaved);
        EXPECT_EQ(TunnelTable1[0][0].Y, 124);
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / kTunnelTableFile));
    }
}

TEST(TunnelTable, BuildWritesTheNamedFileAtomicallyAndReportsFailure) {
    TempDataFolder folder;
    std::string error;
    // The test expects the Executable root to resolve to the temporary folder set up above, where
    // the built file is looked for.
    ASSERT_TRUE(BuildTunnelTable(plat::Root::Executable, "out.tbl", &error)) << error;
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "out.tbl"), kTunnelFileBytes);
    EXPECT_EQ(Fnv1a64(folder.Read("out.tbl")), kTunnelFileDigest);
    // Nothing but the file itself is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // Clearing before the failing build shows, through the centre check after it, that the build
    // computes the tables even when the write fails.
    ClearTables();
    EXPECT_FALSE(BuildTunnelTable(plat::Root::Executable, "no\\out.tbl", &error));
    EXPECT_NE(error.find("out.tbl"), std::string::npos) << error;
    EXPECT_EQ(TunnelTable0[120][160].X, 201);
}

}  // namespace
