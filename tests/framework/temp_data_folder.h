#pragma once
// A fresh folder under the system's temporary folder, made the data folder for one test and removed
// afterwards, with helpers to put files into it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"

class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("torve-fw-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        plat::SetDataFolder(path_.string());
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes bytes to a path relative to the folder (slashes), making the folders on the way.
    std::filesystem::path Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::vector<uint8_t> Read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};
