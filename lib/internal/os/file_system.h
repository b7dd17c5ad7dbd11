#ifndef KIV_INTERNAL_OS_FILE_SYSTEM_H
#define KIV_INTERNAL_OS_FILE_SYSTEM_H

#include <fstream>
#include <string>
#include <vector>

// The file system. Names are UTF-8 on every system and used as given: nothing here expands a ~ or changes a
// separator. Names that the system gives back have "/" between folders, on Windows too. A failure that the
// caller reports comes back with the system's own text for it.
namespace os {

// "/", the separator of directories in a name, which Windows takes as well as its own "\".
extern const char directorySeparator[];
// The separator of directories in a search path: ":", and ";" on Windows, where names hold colons.
extern const char searchPathSeparator[];

// Whether anything of that name exists; the queries follow symbolic links, except isSymbolicLink.
bool exists(const std::string& name);
bool isFile(const std::string& name);
bool isDirectory(const std::string& name);
bool isSymbolicLink(const std::string& name);

// Whether the name starts from a root rather than from the working directory: "/" on POSIX systems; on
// Windows a drive's "C:\" or "C:/", or a separator (the current drive's root, or a server's "\\").
bool isAbsolutePath(const std::string& name);

// Opens the stream on the file of that name, closing what it had open first, as the stream's own open does
// with that mode, the name being UTF-8 even where the system's narrow names are not. For reading, a file
// whose first byte cannot be read does not open (the stream fails and stays closed): a directory, and a file
// whose reads fail, which some standard libraries' file streams open and then report as an empty file. A
// pipe or a terminal, read from where it stands, opens; nothing is read from it here.
void openStream(std::ifstream& stream, const std::string& name, std::ios::openmode mode = std::ios::in);
void openStream(std::ofstream& stream, const std::string& name, std::ios::openmode mode = std::ios::out);

// What readSmallFile found.
enum class SmallFile {
    read,        // the contents are the whole file
    missing,     // there is nothing of that name
    notPlain,    // a folder, a named pipe, a device or a socket; failure says which ("a named pipe")
    tooLarge,    // a plain file of more bytes than the limit
    unreadable,  // it could not be opened or read; failure holds the system's reason
};

// Reads the whole of a plain file of at most limit bytes, in reads that never wait: what is not a plain file
// (a named pipe, which would wait for a writer, a device such as /dev/zero, which never ends, a folder) is
// not read at all. For small outside input that must neither hang the program nor fill its memory. The file
// is read as text: on Windows, whose lines end with a carriage return and a newline, the carriage return
// before each newline is dropped, as a text stream there drops it.
SmallFile readSmallFile(const std::string& name, std::size_t limit, std::string& contents, std::string& failure);

// The file's first bytes, as many as count or as the file holds; false when it cannot be opened or read.
bool readFirstBytes(const std::string& name, std::size_t count, std::string& bytes);

// Each false, with the system's reason, when it fails.
bool changeDirectory(const std::string& path, std::string& failure);
bool currentDirectory(std::string& path, std::string& failure);
// One directory; one already there is not a failure, but anything else of that name is.
bool makeDirectory(const std::string& path, std::string& failure);

// The names in the directory, without "." and "..", in the system's order. False when it does not open.
bool listDirectory(const std::string& path, std::vector<std::string>& names);

// Each true when it did what it says.
bool removeFile(const std::string& name);
bool renameFile(const std::string& oldName, const std::string& newName);

// The absolute name of what the name names, with symbolic links and ".." resolved; the empty string when
// it does not exist.
std::string resolvedPath(const std::string& name);

}  // namespace os

#endif
