/*
 * Rewrites the named fighters' sections of a move-list file in memory, one fighter after another,
 * and replaces the file only at the end. The file is read once and must parse without errors
 * before any fighter is touched. For each fighter, her section is found in the current text, her
 * pair is loaded, her follow-up census is taken, the section is rewritten and the result is parsed
 * again; a failure at any of these steps skips only that fighter, with status 1. Each accepted
 * rewrite becomes the text the next fighter works on. The file is written in one atomic step, and
 * only if the text changed and the file on disk still matches what was first read.
 */
#include "tools/movelist/write_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "platform/files.h"
#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"
#include "tools/movelist/move_write.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"

namespace movelist {
namespace {

bool ReadWhole(const std::string& path, std::string* text, std::string* error) {
    // A FIFO or a device under the name would never end: only a regular file is read.
    std::error_code ec;
    // A missing path also fails here (ec is set, and the function returns false), so the error
    // message covers both.
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = path + " is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (!in || in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    *text = out.str();
    return true;
}

// Every problem the reader found, and the verdict that nothing is written.
int Unreadable(const std::string& path, const TMoveDoc& doc) {
    for (const std::string& e : doc.Errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "move_list: %s cannot be read as a move list; nothing written\n", path.c_str());
    return 2;
}

}  // namespace

int WriteMoveListFile(const std::string& path, const std::vector<int32_t>& fighters) {
    std::string original, error;
    if (!ReadWhole(path, &original, &error)) {
        std::fprintf(stderr, "move_list: %s; nothing written\n", error.c_str());
        return 2;
    }
    {
        // The whole file is checked once before any census runs: a file that does not parse costs
        // no census time and leaves status 2.
        const TMoveDoc doc = ReadMoveDoc(original, path);
        if (!doc.Errors.empty()) return Unreadable(path, doc);
    }
    std::string text = original;
    int status = 0;
    for (const int32_t fighter : fighters) {
        const std::string name = reach::FighterName(fighter);
        // (Read again each time: an earlier fighter's rewrite moves the lines of the sections after hers.)
        const TMoveDoc doc = ReadMoveDoc(text, path);
        const TSection* section = doc.Find(name);
        if (section == nullptr) {
            // The heading shown capitalises the first letter: "thessa" is looked for as "##
            // Thessa".
            std::printf("%s: no section \"## %c%s\" in %s; not written\n", name.c_str(), name[0] - 'a' + 'A',
                        name.c_str() + 1, path.c_str());
            status = 1;
            continue;
        }
        // Her opponent in side 1 is fighter 0 for every fighter written.
        if (!reach::LoadPair(fighter, 0, &error)) {
            std::printf("%s: %s; not written\n", name.c_str(), error.c_str());
            status = 1;
            continue;
        }
        const TFollowCensus census = TakeFollowCensus(fighter, *section);
        std::string written;
        if (!RewriteSection(text, fighter, *section, census, &written, &error)) {
            std::printf("%s; not written\n", error.c_str());
            status = 1;
            continue;
        }
        // What the tool writes must read back as a move list.
        const TMoveDoc back = ReadMoveDoc(written, path);
        if (!back.Errors.empty()) {
            std::printf("%s: the rewritten section does not read back (%s); not written\n", name.c_str(),
                        back.Errors[0].c_str());
            status = 1;
            continue;
        }
        // Counts the lines that differ between the text before and after this fighter, not the
        // whole file against the original.
        const size_t changed = LineDifferences(text, written).size();
        if (changed == 0)
            std::printf("%s: unchanged\n", name.c_str());
        else
            std::printf("%s: %zu line%s changed\n", name.c_str(), changed, changed == 1 ? "" : "s");
        std::fflush(stdout);
        // The next fighter's section is found in this text, so her rewrite builds on this one.
        text = written;
    }
    // Nothing changed in any section, so the file is not touched and the status stays what the
    // fighters left.
    if (text == original) return status;
    // A census takes a while: an edit made meanwhile is not overwritten.
    std::string now;
    // A file that cannot be read again counts as changed, so nothing is written.
    if (!ReadWhole(path, &now, &error) || now != original) {
        std::fprintf(stderr, "move_list: %s changed while the census ran; nothing written, run again\n",
                     path.c_str());
        return 2;
    }
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!plat::WritePathAtomic(path, bytes, &error)) {
        std::fprintf(stderr, "move_list: %s; nothing written, %s is as it was\n", error.c_str(),
                     path.c_str());
        return 2;
    }
    return status;
}

}  // namespace movelist
