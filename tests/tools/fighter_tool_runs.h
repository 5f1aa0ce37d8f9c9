#pragma once
// What the fighter tool tests share: running fighter_dump (or another tool) and reading its lines, and the
// files a fighter's setup table makes its load open, with the generator's entry for each.
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "platform/files.h"
#include "tools/assets/generate.h"
#include "tools/assets/manifest.h"

namespace tool_test {

struct RunResult {
    int ExitCode;
    std::string Output;
};

// build/tools/<name> with the arguments, stdout and stderr together.
inline RunResult RunTool(const std::string& name, const std::string& arguments) {
    namespace fs = std::filesystem;
    const std::string tool = (fs::path(plat::ExecutableFolder()) / ".." / "tools" / name).string();
    RunResult result{-1, ""};
    std::FILE* pipe = ::popen(("'" + tool + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// build/tools/fighter_dump with the arguments.
inline RunResult RunDump(const std::string& arguments) { return RunTool("fighter_dump", arguments); }

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    for (const std::string& l : lines) {
        if (l == wanted) return true;
    }
    return false;
}

// The action numbers of the 22 lines after "overrides: 22" (empty when the listing is cut short).
inline std::vector<int> OverrideNumbers(const std::vector<std::string>& lines) {
    size_t at = 0;
    while (at < lines.size() && lines[at] != "overrides: 22") ++at;
    if (at + 22 >= lines.size()) return {};
    std::vector<int> numbers;
    for (size_t i = 1; i <= 22; ++i) numbers.push_back(std::atoi(lines[at + i].c_str()));
    return numbers;
}

// The overrides in the order every setup stores them.
inline const std::vector<int> kOverrideStoreOrder = {1,  20, 30, 10, 31,  32,  40,  41,  42,  80,  81,
                                                     60, 50, 70, 71, 450, 700, 480, 490, 580, 590, 600};

// Every file a load of the fighter opens, as its table spells it.
inline std::vector<std::string> FilesLoadedBy(const kit::FighterDef& def) {
    const kit::FighterNames& n = def.Names;
    std::vector<std::string> files = {
        std::string(n.SpriteSheet),         std::string(n.EffectSheet),
        std::string(n.CommonCells),         std::string(n.Palettes[0]),
        std::string(n.EffectPalettes[0]),   std::string(n.SpriteData) + ".SPT",
        std::string(n.SpriteData) + ".CRR", std::string(n.SpriteData) + ".axs",
        std::string(n.EffectData) + ".SPT", std::string(n.EffectData) + ".CRR",
    };
    for (const kit::SoundEntry& s : def.Sounds) files.emplace_back(s.Path);
    return files;
}

// The generator's entry that makes the file (names compared as the game's lookup does), or nullptr.
inline const assetkit::TAssetEntry* EntryFor(const std::string& name) {
    for (const assetkit::TAssetEntry& e : assetkit::Manifest()) {
        if (assetkit::FileNameFor(e.Name) == assetkit::FileNameFor(name)) return &e;
    }
    return nullptr;
}

// Writes every file the fighter's load opens, as the generator builds it, under dir. Empty when all
// were written; otherwise the name of the first file the generator does not make.
inline std::string GenerateFilesOf(const std::filesystem::path& dir, const kit::FighterDef& def) {
    for (const std::string& name : FilesLoadedBy(def)) {
        const assetkit::TAssetEntry* entry = EntryFor(name);
        if (entry == nullptr) return name;
        const std::filesystem::path file = dir / assetkit::FileNameFor(entry->Name);
        std::filesystem::create_directories(file.parent_path());
        const std::vector<uint8_t> bytes = assetkit::BuildFile(*entry);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return {};
}

}  // namespace tool_test
