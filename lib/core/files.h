#ifndef KIV_CORE_FILES_H
#define KIV_CORE_FILES_H

#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "collections/vector.h"

/// \file
/// Opening files by name, asking the user for a file, taking names apart, search paths, and questions
/// about the file system. Both the slash and the backslash separate directories when names are taken
/// apart; the extension of a name is the text from the last period after the last separator.
/// \addtogroup console
/// @{

/// Opens the file named by expandPathname(filename), closing whatever the stream had open first: for
/// reading, or for writing with truncation. True when the stream is open. A directory does not open for
/// reading, and neither does a name whose ~user has no home directory.
bool openFile(std::ifstream& stream, const std::string& filename);
/// \overload
bool openFile(std::ofstream& stream, const std::string& filename);

/// Writes the prompt, reads a file name from standard input and opens it, asking again after "Unable to
/// open that file.  Try again." until a file opens; an empty prompt becomes "Input file: " (or "Output
/// file: ") after the first failure. Returns the name as typed. Raises an error when standard input ends
/// before a file opens.
std::string promptAndOpenFile(std::ifstream& stream, const std::string& prompt = "");
/// \overload
std::string promptAndOpenFile(std::ofstream& stream, const std::string& prompt = "");

/// Replaces the list by the lines of the stream, without their newlines. A last line without a newline
/// counts; a final newline adds no empty line.
void readAllLines(std::istream& is, Vector<std::string>& lines);
/// \overload
void readAllLines(std::istream& is, std::vector<std::string>& lines);

/// The name without its extension.
std::string dropExtension(const std::string& filename);
/// The extension, period included, or the empty string.
std::string getExtension(const std::string& filename);
/// The bytes before the last separator; "/" when that separator comes first; empty when there is none.
std::string directoryOf(const std::string& filename);
/// The bytes after the last separator; the whole name when there is none.
std::string lastPathComponent(const std::string& filename);
/// The name with ext appended when it has no extension, and unchanged otherwise; an ext that begins with
/// an asterisk replaces any extension. The extension brings its own period: ensureExtension("a", ".txt").
std::string ensureExtension(const std::string& filename, const std::string& ext);

/// Opens directory/filename for the first directory of the search path where that opens, and returns that
/// name, or the empty string when none does. A search path is a list of directories separated by colons,
/// or by semicolons when it holds one (a colon is then part of a name); empty entries are skipped.
std::string openOnSearchPath(std::ifstream& stream, const std::string& path, const std::string& filename);
/// \overload
std::string openOnSearchPath(std::ofstream& stream, const std::string& path, const std::string& filename);
/// The name that openOnSearchPath would open for reading, without keeping it open.
std::string findOnSearchPath(const std::string& path, const std::string& filename);

/// Removes the file named by expandPathname(filename); a failure is not reported.
void deleteFile(const std::string& filename);
/// Renames the file named by expandPathname(oldName) to expandPathname(newName); a failure is not reported.
void renameFile(const std::string& oldName, const std::string& newName);

/// Whether anything of that name exists, the name taken as given (no ~ expansion) and symbolic links
/// followed.
bool fileExists(const std::string& filename);
/// Whether the name, taken as given and symbolic links followed, is a plain file.
bool isFile(const std::string& filename);
/// Whether the name, taken as given, is itself a symbolic link.
bool isSymbolicLink(const std::string& filename);
/// Whether the name, taken as given and symbolic links followed, is a directory.
bool isDirectory(const std::string& filename);

/// Makes path the working directory. A failure raises an error naming the operation and the system's
/// reason, such as "setCurrentDirectory: No such file or directory".
void setCurrentDirectory(const std::string& path);
/// The working directory; a failure raises "getCurrentDirectory: " and the system's reason.
std::string getCurrentDirectory();
/// Creates one directory; a directory already there is not an error, but anything else that is (a plain
/// file, a missing parent) raises "createDirectory: " and the system's reason.
void createDirectory(const std::string& path);
/// Creates the directory and every missing directory above it, failing as createDirectory does.
void createDirectoryChain(const std::string& path);

/// Replaces a leading ~ (the HOME directory) or ~user (that user's home directory) and turns every
/// backslash into a slash. Raises an error when the user or the home directory is unknown.
std::string expandPathname(const std::string& filename);

/// Replaces the list by the names in the directory ("" is the working directory), without "." and "..",
/// sorted by byte value.
void listDirectory(const std::string& path, Vector<std::string>& list);
/// \overload
void listDirectory(const std::string& path, std::vector<std::string>& list);

/// True when the pattern matches the whole name: * matches any run of bytes (slashes included), ? any one
/// byte, [abc], [a-z] and [^a-z] one byte of a class; every other byte matches itself. A class without its
/// closing ] raises an error once a name byte reaches it.
bool matchFilenamePattern(const std::string& filename, const std::string& pattern);

/// "/", the separator of directories in a name.
std::string directorySeparator();
/// ":", the separator of directories in a search path.
std::string searchPathSeparator();

/// @}

#endif
