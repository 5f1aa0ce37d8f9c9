/*
 * Builds three lookup tables holding an X and Y pair for every point of a kTunnelWidth by
 * kTunnelHeight grid, each pair computed from that point's offset to the grid centre. The file
 * image is the three tables in order, row by row, eight little-endian bytes per point.
 * LoadTunnelTables prefers the file and computes the tables only when the file is unreadable or
 * the wrong size, then tries to save them, so the tables are filled whichever result it returns.
 */
#include "framework/tunnel_table.h"

#include <cmath>
#include <cstring>

#include "framework/float_convert.h"
#include "platform/files.h"
#include "platform/reset.h"

TTunnelPoint TunnelTable0[kTunnelHeight][kTunnelWidth];
TTunnelPoint TunnelTable1[kTunnelHeight][kTunnelWidth];
TTunnelPoint TunnelTable2[kTunnelHeight][kTunnelWidth];

namespace {

void ResetTunnelTables() {
    std::memset(TunnelTable0, 0, sizeof TunnelTable0);
    std::memset(TunnelTable1, 0, sizeof TunnelTable1);
    std::memset(TunnelTable2, 0, sizeof TunnelTable2);
}
TORVE_REGISTER_RESET(ResetTunnelTables);

// Fixes the table order that the encoder and the decoder both walk.
TTunnelPoint (*const kTables[3])[kTunnelWidth] = {TunnelTable0, TunnelTable1, TunnelTable2};

// Keeps the low 32 bits, so out-of-range results wrap modulo 2^32 rather than saturate.
int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

void PutInt32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

int32_t GetInt32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                uint32_t{p[3]} << 24);
}

}  // namespace

void ComputeTunnelTables() {
    for (int32_t y = 0; y < kTunnelHeight; ++y) {
        for (int32_t x = 0; x < kTunnelWidth; ++x) {
            const int32_t dx = x - kTunnelWidth / 2;
            // Y grows upward from the centre, while x grows rightward.
            const int32_t dy = kTunnelHeight / 2 - y;
            // The axes would divide by zero; they take 1 instead. The distance uses the true legs.
            const long double sx = dx == 0 ? 1 : dx;
            const long double sy = dy == 0 ? 1 : dy;
            const int64_t d = TruncFloat(std::sqrt(static_cast<long double>(dx * dx + dy * dy)));
            // Uses atan of the ratio, not atan2, so two points opposite each other through the
            // centre get the same angle; at the centre sx = sy = 1, giving atan(1) * 256, about
            // 201.
            const long double angle = std::atan(sy / sx) * 256;

            TTunnelPoint& p0 = TunnelTable0[y][x];
            p0.X = Low32(RoundFloat(angle));
            // Integer division: d = 5 (dx 3, dy 4) gives 2048 / 5 = 409, and the centre, where d =
            // 0, gets 0.
            p0.Y = d == 0 ? 0 : static_cast<int32_t>(2048 / d);

            TTunnelPoint& p1 = TunnelTable1[y][x];
            p1.X = Low32(TruncFloat(angle));
            // Worked: d = 2 gives 256 - 4096 / 4 = -768, d = 5 gives 4096 / 10 = 409, and every
            // multiple of 8 takes the cosine branch, giving 256 at the centre.
            const int64_t r = d % 8;
            if (r == 0) {
                p1.Y = Low32(TruncFloat(std::cos(static_cast<long double>(d)) * 256));
            } else if (r <= 3) {
                p1.Y = static_cast<int32_t>(256 - 4096 / (d + r));
            } else {
                p1.Y = static_cast<int32_t>(4096 / (d + r));
            }

            TTunnelPoint& p2 = TunnelTable2[y][x];
            // Algebraically these are 255 * sx / sy and 65280 / sy; rows next to the centre line
            // divide by ±1 and so give the largest values.
            p2.X = Low32(TruncFloat((sx * 256) / sy - sx / sy));
            p2.Y = Low32(TruncFloat(65536 / sy - 256 / sy));
        }
    }
}

std::vector<uint8_t> EncodeTunnelTables() {
    std::vector<uint8_t> image(kTunnelFileBytes);
    uint8_t* p = image.data();
    for (auto* table : kTables) {
        for (int32_t y = 0; y < kTunnelHeight; ++y) {
            for (int32_t x = 0; x < kTunnelWidth; ++x, p += 8) {
                PutInt32(p, table[y][x].X);
                PutInt32(p + 4, table[y][x].Y);
            }
        }
    }
    return image;
}

bool DecodeTunnelTables(std::span<const uint8_t> image) {
    // A size mismatch returns before any write, so the tables keep their previous contents.
    if (image.size() != kTunnelFileBytes) return false;
    const uint8_t* p = image.data();
    for (auto* table : kTables) {
        for (int32_t y = 0; y < kTunnelHeight; ++y) {
            for (int32_t x = 0; x < kTunnelWidth; ++x, p += 8) {
                table[y][x].X = GetInt32(p);
                table[y][x].Y = GetInt32(p + 4);
            }
        }
    }
    return true;
}

bool BuildTunnelTable(plat::Root root, std::string_view name, std::string* error) {
    // The tables are computed into the globals even when the write then fails; only the write
    // decides the result.
    ComputeTunnelTables();
    const std::vector<uint8_t> image = EncodeTunnelTables();
    return plat::WriteFileAtomic(root, name, image, error);
}

TTunnelTableSource LoadTunnelTables() {
    std::vector<uint8_t> image;
    // A file of any other size is foreign or cut short; reading it would leave part of a table stale.
    if (plat::ReadWholeFile(plat::Root::Executable, kTunnelTableFile, &image, nullptr, kTunnelFileBytes) &&
        DecodeTunnelTables(image)) {
        return TTunnelTableSource::Read;
    }
    return BuildTunnelTable(plat::Root::Executable, kTunnelTableFile) ? TTunnelTableSource::Written
                                                                      : TTunnelTableSource::Unsaved;
}
