#ifndef KIV_PLATFORM_PLATFORM_H
#define KIV_PLATFORM_PLATFORM_H

#include <string>
#include <vector>

// The one object through which the library reaches the operating system and the back-end program.
// It has no state of its own: the command channel and the id tables are module state of the platform
// layer. Modules fetch it once, during static initialisation, with getPlatform().
class Platform {
public:
    virtual ~Platform() = default;

    // File system (definitions in filesystem.cpp). Names are used as given, without expandPathname; the
    // type queries follow symbolic links except isSymbolicLink.
    bool fileExists(std::string filename);
    bool isFile(std::string filename);
    bool isSymbolicLink(std::string filename);
    bool isDirectory(std::string filename);
    void setCurrentDirectory(std::string path);
    std::string getCurrentDirectory();
    // Creates one directory; a directory that already exists is not an error.
    void createDirectory(std::string path);
    std::string directorySeparator();
    std::string searchPathSeparator();
    // Replaces a leading ~ or ~user by the home directory and every backslash by a slash.
    std::string expandPathname(std::string filename);
    // The names in the directory ("" is "."), without "." and "..", sorted by byte value.
    void listDirectory(std::string path, std::vector<std::string>& list);

    // File dialog and console (definitions in console.cpp).

    // Events (definitions in events.cpp).

    // Command catalogue (definitions in catalogue.cpp).
};

// The one Platform, created on the first call and destroyed at exit.
Platform* getPlatform();

#endif
