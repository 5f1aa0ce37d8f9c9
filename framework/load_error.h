#pragma once
// The one error of the asset loaders: a clip, sheet, palette bitmap or data file that is missing, cut
// short or not what it claims to be. It names the file as the game spelled it and where it was looked
// for, so the message box at start-up or fighter load can tell the player which file to restore. Loaders
// raise it before they change anything. Declared here because fighter code loads its clips too.
#include <stdexcept>
#include <string>

class TLoadError : public std::runtime_error {
public:
    TLoadError(std::string name, std::string path, std::string reason);

    const std::string& Name() const { return name_; }      // as the game spelled it ("THESSA\THESSA.DGE")
    const std::string& Path() const { return path_; }      // the file found, or where it was looked for
    const std::string& Reason() const { return reason_; }  // what is wrong with it

private:
    std::string name_;
    std::string path_;
    std::string reason_;
};
