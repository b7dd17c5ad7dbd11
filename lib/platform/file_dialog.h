#ifndef KIV_PLATFORM_FILE_DIALOG_H
#define KIV_PLATFORM_FILE_DIALOG_H

#include <fstream>
#include <string>

/// \file
/// Asking the user for a file with a file dialog, the window in which one picks a file.
/// \addtogroup console
/// @{

/// Shows a file dialog for a file to read and opens the file chosen, closing whatever the stream had open
/// first.
/// \param stream the stream that the file opens on
/// \param title the dialog's title
/// \param path the folder or file the dialog starts at: the folder the program runs in unless given, and a
/// relative path is taken from there
/// \return the name chosen, or the empty string when the dialog was cancelled (the stream is then
/// untouched) or the file does not open
std::string openFileDialog(std::ifstream& stream, const std::string& title = "Open File", const std::string& path = "");
/// Shows a file dialog for a file to write, which may be a new one, and opens it for writing as the reading
/// form opens it for reading.
std::string openFileDialog(std::ofstream& stream, const std::string& title = "Open File", const std::string& path = "");

/// @}

#endif
