#ifndef KIV_PLATFORM_FILE_DIALOG_H
#define KIV_PLATFORM_FILE_DIALOG_H

#include <fstream>
#include <string>

/// \file
/// Asking the user for a file with the back end's file dialog.
/// \addtogroup console
/// @{

/// Asks the back end's file dialog for a file ("load" for reading, "save" for writing) and opens the chosen
/// name exactly as given, closing whatever the stream had open first. Returns the name, or the empty
/// string when the dialog was cancelled (the stream is then untouched) or the file does not open.
std::string openFileDialog(std::ifstream& stream, const std::string& title = "Open File",
                           const std::string& path = "");
/// \overload
std::string openFileDialog(std::ofstream& stream, const std::string& title = "Open File",
                           const std::string& path = "");

/// @}

#endif
