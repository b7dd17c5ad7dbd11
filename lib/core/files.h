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
/// Opens the file for writing, as the reading form opens it for reading: an existing file is emptied first.
bool openFile(std::ofstream& stream, const std::string& filename);

/// Asks for the name of a file to read until one opens.
/// \param stream the stream that the file opens on
/// \param prompt the question, written before each name is read. A name that does not open is answered
/// with "Unable to open that file.  Try again." and the question is asked again; an empty prompt then
/// becomes "Input file: ".
/// \return the name as typed. The end of standard input before a file opens raises an error.
std::string promptAndOpenFile(std::ifstream& stream, const std::string& prompt = "");
/// Asks for the name of a file to write until one opens, as the reading form does; the file is emptied
/// first, and an empty prompt becomes "Output file: " after the first failure.
std::string promptAndOpenFile(std::ofstream& stream, const std::string& prompt = "");

/// Replaces the list by the lines of the stream, without their newlines. A last line without a newline
/// counts; a final newline adds no empty line.
void readAllLines(std::istream& is, Vector<std::string>& lines);
/// The same into a standard std::vector.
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

/// Opens the file for reading in the first directory of a search path that holds it.
/// \param stream the stream that the file opens on
/// \param path a list of directories separated by colons, or by semicolons when it holds one (a colon is
/// then part of a name); empty entries are skipped
/// \param filename the name looked for in each directory
/// \return directory/filename for the directory where the file opened, or the empty string when it opened
/// in none
std::string openOnSearchPath(std::ifstream& stream, const std::string& path, const std::string& filename);
/// Opens the file for writing in the first directory of the search path where it opens, as the reading
/// form does for reading.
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
/// The same into a standard std::vector.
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
