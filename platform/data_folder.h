#pragma once
// Internal to platform/: how the default data folder is found, apart from where the program runs.
#include <string>

namespace plat::detail {

// The first existing of data/ beside exeFolder and ../data beside it; data/ beside it when neither
// exists. Lets build/torve and build/tools/* share build/data.
std::string DefaultDataFolderBeside(const std::string& exeFolder);

}  // namespace plat::detail
