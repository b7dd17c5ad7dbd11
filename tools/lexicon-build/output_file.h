#ifndef KIV_TOOLS_LEXICON_BUILD_OUTPUT_FILE_H
#define KIV_TOOLS_LEXICON_BUILD_OUTPUT_FILE_H

#include <string>

// The file a run writes, made whole under a name of its own beside its final name and only then renamed into
// place, so that the final name always holds either what it held before or the whole new file.
//
// The final name may be a symbolic link: the file it leads to is the one replaced, and the link stays. A name
// that stands for anything but a regular file (a directory, a device such as /dev/null, a pipe) is refused.
// The new file keeps the mode of the file it replaces, and its owner where the system allows; a new name gets
// the mode a newly created file gets. The temporary file is removed on every failure, and also when the run
// is ended by SIGINT, SIGTERM or SIGHUP, or by SIGXFSZ (a write past the file-size limit), before the signal
// ends the process as it would have. On Windows the new file takes the attributes and the security of the
// file it replaces, and the temporary file goes when the console ends the run (Ctrl+C, Ctrl+Break, its window
// closed). There is one output file per run.
class OutputFile {
public:
    // Creates the temporary file beside the one the name stands for; throws std::runtime_error with the
    // reason when the name is refused or the file cannot be made.
    explicit OutputFile(const std::string& name);
    // Removes the temporary file unless commit succeeded.
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes the bytes to the temporary file, gives it the old file's mode and owner, and renames it into
    // place; throws std::runtime_error with the reason, and the final name is then left as it was.
    void commit(const std::string& bytes);

private:
    void removeTemporary();

    std::string target;
#if defined(_WIN32)
    void* file = nullptr;  // the temporary file's handle
    bool replacing = false;
#else
    int fd = -1;
#endif
};

#endif
