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

    // File dialog and console (definitions in dialog.cpp and console.cpp). Texts sent unchanged (the mode,
    // the initial path, the font) must not hold a double quote, a backslash or a newline; such a text raises
    // an error naming the operation.

    // Shows the back end's file dialog; mode is "load" or "save". The chosen name, or "" when cancelled.
    std::string openFileDialog(std::string title, std::string mode, std::string path);
    void clearConsole();
    void setConsoleFont(std::string font);
    void setConsoleSize(double width, double height);
    // Asks the console for a typed line and waits for it; the line comes without its newline.
    std::string consoleGetLine();
    // Prints the text in the console, escaped for the channel; no newline is added.
    void consolePrint(std::string text);
    void consolePrintln();

    // Events (definitions in events.cpp).

    // Command catalogue (definitions in catalogue.cpp).
};

// The one Platform, created on the first call and destroyed at exit.
Platform* getPlatform();

#endif
