// The host's temporary folder, which is a real one.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// Made on first use, and removed with all that it holds when the World ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Ends in "/".
    const std::string& Path() const { return m_path; }

    bool grantsAccess = true;

private:
    std::string m_path;
};

// The path with "/" for every "\".
std::string NativePath(std::string_view path);

}  // namespace standin
