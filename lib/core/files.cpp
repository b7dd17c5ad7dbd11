#include "core/files.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/error.h"
#include "core/input.h"
#include "core/strings.h"
#include "internal/os/environment.h"
#include "internal/os/file_system.h"

namespace {

// The name with a leading ~ or ~user replaced by that home directory and every backslash by a slash: true
// and the name in result, or false and the error message in result, for callers that take an unknown home
// directory for a name that does not open rather than for an error.
bool expandName(const std::string& filename, std::string& result) {
    std::string name = filename;
    if (!name.empty() && name[0] == '~') {
        std::string::size_type separator = name.find_first_of("/\\");
        std::string user = name.substr(1, separator == std::string::npos ? std::string::npos : separator - 1);
        std::optional<std::string> home;
        if (user.empty()) {
            home = os::homeFolder();
            if (!home) home = os::accountHome();
            if (!home) {
                result = "expandPathname: HOME is not set and the user has no home directory";
                return false;
            }
        } else {
            home = os::accountHome(user);
            if (!home) {
                result = "expandPathname: No such user";
                return false;
            }
        }
        name = *home + (separator == std::string::npos ? std::string() : name.substr(separator));
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    result = name;
    return true;
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Where the extension begins: the last period after the last separator, or npos.
std::string::size_type extensionStart(const std::string& filename) {
    std::string::size_type dot = std::string::npos;
    for (std::string::size_type i = 0; i < filename.size(); i++) {
        if (filename[i] == '.') {
            dot = i;
        } else if (isSeparator(filename[i])) {
            dot = std::string::npos;
        }
    }
    return dot;
}

// A name the user typed may not open for many reasons, an unknown ~user among them; each is a file that
// does not open, never an error, so that a prompt can simply ask again.
template <typename FileStream>
bool openExpanded(FileStream& stream, const std::string& filename) {
    stream.clear();
    std::string expanded;
    if (!expandName(filename, expanded)) {
        if (stream.is_open()) stream.close();
        stream.setstate(std::ios::failbit);
        return false;
    }
    os::openStream(stream, expanded);
    return !stream.fail();
}

// A name that does not open is asked for again; the stream is cleared so that the next name can open.
template <typename FileStream>
std::string promptUntilOpen(FileStream& stream, std::string prompt, const std::string& retryPrompt) {
    auto opens = [&stream](const std::string& filename) {
        if (openFile(stream, filename)) return true;
        stream.clear();
        return false;
    };
    return detail::askUntilAccepted("promptAndOpenFile", std::move(prompt), "Unable to open that file.  Try again.",
                                    retryPrompt, opens);
}

std::vector<std::string> parseSearchPath(const std::string& path) {
    char separator = path.find(';') != std::string::npos ? ';' : ':';
    std::vector<std::string> directories;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type end = path.find(separator, start);
        if (end == std::string::npos) end = path.size();
        if (end > start) directories.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return directories;
}

template <typename FileStream>
std::string openFirstOnPath(FileStream& stream, const std::string& path, const std::string& filename) {
    for (const std::string& directory : parseSearchPath(path)) {
        std::string candidate = directory + "/" + filename;
        if (openFile(stream, candidate)) return candidate;
    }
    return "";
}

// One item of a wildcard pattern. A class holds its members as ranges; a single member is a range of one.
struct PatternItem {
    enum Kind { Star, AnyByte, Literal, Class, UnclosedClass };

    explicit PatternItem(Kind itemKind, char byte = 0) : kind(itemKind), literal(byte) {}

    Kind kind;
    char literal;
    bool inverted = false;
    std::vector<std::pair<signed char, signed char>> ranges;

    bool matches(char ch) const {
        switch (kind) {
        case AnyByte: return true;
        case Literal: return ch == literal;
        case Class: {
            auto byte = static_cast<signed char>(ch);
            bool member = false;
            for (const auto& [low, high] : ranges) member = member || (low <= byte && byte <= high);
            return member != inverted;
        }
        default: return false;
        }
    }
};

// A right bracket always closes a class, even right after the opening one, so "[]" is an empty class. A
// class that runs to the end of the pattern is the last item, since nothing after it can close it.
std::vector<PatternItem> parsePattern(const std::string& pattern) {
    std::vector<PatternItem> items;
    std::string::size_type i = 0;
    while (i < pattern.size()) {
        char ch = pattern[i++];
        if (ch == '*') {
            items.emplace_back(PatternItem::Star);
        } else if (ch == '?') {
            items.emplace_back(PatternItem::AnyByte);
        } else if (ch != '[') {
            items.emplace_back(PatternItem::Literal, ch);
        } else {
            PatternItem item(PatternItem::Class);
            if (i < pattern.size() && pattern[i] == '^') {
                item.inverted = true;
                i++;
            }
            while (i < pattern.size() && pattern[i] != ']') {
                auto first = static_cast<signed char>(pattern[i]);
                if (i + 2 < pattern.size() && pattern[i + 1] == '-') {
                    item.ranges.emplace_back(first, static_cast<signed char>(pattern[i + 2]));
                    i += 3;
                } else {
                    item.ranges.emplace_back(first, first);
                    i++;
                }
            }
            if (i == pattern.size()) {
                items.emplace_back(PatternItem::UnclosedClass);
                return items;
            }
            i++;
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace

bool openFile(std::ifstream& stream, const std::string& filename) {
    return openExpanded(stream, filename);
}

bool openFile(std::ofstream& stream, const std::string& filename) {
    return openExpanded(stream, filename);
}

std::string promptAndOpenFile(std::ifstream& stream, const std::string& prompt) {
    return promptUntilOpen(stream, prompt, "Input file: ");
}

std::string promptAndOpenFile(std::ofstream& stream, const std::string& prompt) {
    return promptUntilOpen(stream, prompt, "Output file: ");
}

void readAllLines(std::istream& is, Vector<std::string>& lines) {
    lines.clear();
    std::string line;
    while (std::getline(is, line)) lines.add(line);
}

void readAllLines(std::istream& is, std::vector<std::string>& lines) {
    lines.clear();
    std::string line;
    while (std::getline(is, line)) lines.push_back(line);
}

std::string dropExtension(const std::string& filename) {
    std::string::size_type dot = extensionStart(filename);
    return dot == std::string::npos ? filename : filename.substr(0, dot);
}

std::string getExtension(const std::string& filename) {
    std::string::size_type dot = extensionStart(filename);
    return dot == std::string::npos ? "" : filename.substr(dot);
}

std::string directoryOf(const std::string& filename) {
    std::string::size_type sep = filename.find_last_of("/\\");
    if (sep == std::string::npos) return "";
    return sep == 0 ? "/" : filename.substr(0, sep);
}

std::string lastPathComponent(const std::string& filename) {
    std::string::size_type sep = filename.find_last_of("/\\");
    return sep == std::string::npos ? filename : filename.substr(sep + 1);
}

std::string ensureExtension(const std::string& filename, const std::string& ext) {
    std::string extension = ext;
    bool force = startsWith(extension, '*');
    if (force) extension.erase(0, 1);
    std::string::size_type cut = extensionStart(filename);
    if (cut == std::string::npos) {
        force = true;
        cut = filename.size();
    }
    return force ? filename.substr(0, cut) + extension : filename;
}

std::string openOnSearchPath(std::ifstream& stream, const std::string& path, const std::string& filename) {
    return openFirstOnPath(stream, path, filename);
}

std::string openOnSearchPath(std::ofstream& stream, const std::string& path, const std::string& filename) {
    return openFirstOnPath(stream, path, filename);
}

std::string findOnSearchPath(const std::string& path, const std::string& filename) {
    std::ifstream stream;
    std::string found = openOnSearchPath(stream, path, filename);
    if (!found.empty()) stream.close();
    return found;
}

void deleteFile(const std::string& filename) {
    std::string expanded;
    if (expandName(filename, expanded)) os::removeFile(expanded);
}

void renameFile(const std::string& oldName, const std::string& newName) {
    std::string oldExpanded, newExpanded;
    if (expandName(oldName, oldExpanded) && expandName(newName, newExpanded)) {
        os::renameFile(oldExpanded, newExpanded);
    }
}

bool fileExists(const std::string& filename) {
    return os::exists(filename);
}

bool isFile(const std::string& filename) {
    return os::isFile(filename);
}

bool isSymbolicLink(const std::string& filename) {
    return os::isSymbolicLink(filename);
}

bool isDirectory(const std::string& filename) {
    return os::isDirectory(filename);
}

void setCurrentDirectory(const std::string& path) {
    std::string failure;
    if (!os::changeDirectory(path, failure)) error("setCurrentDirectory: " + failure);
}

std::string getCurrentDirectory() {
    std::string path, failure;
    if (!os::currentDirectory(path, failure)) error("getCurrentDirectory: " + failure);
    return path;
}

void createDirectory(const std::string& path) {
    std::string name = path;
    if (!name.empty() && name.back() == '/') name.pop_back();
    std::string failure;
    if (!os::makeDirectory(name, failure)) error("createDirectory: " + failure);
}

void createDirectoryChain(const std::string& path) {
    if (path.empty()) return;
    for (std::string::size_type i = 1; i < path.size(); i++) {
        if (path[i] == '/') createDirectory(path.substr(0, i));
    }
    createDirectory(path);
}

std::string expandPathname(const std::string& filename) {
    std::string result;
    if (!expandName(filename, result)) error(result);
    return result;
}

void listDirectory(const std::string& path, Vector<std::string>& list) {
    std::vector<std::string> names;
    listDirectory(path, names);
    list.clear();
    for (std::string& name : names) list.add(std::move(name));
}

void listDirectory(const std::string& path, std::vector<std::string>& list) {
    std::string folder = path.empty() ? "." : path;
    if (!os::listDirectory(folder, list)) error("listDirectory: Can't open " + folder);
    std::sort(list.begin(), list.end());
}

// The pattern is run as a set of live positions over the name, one step per name byte, rather than by
// backtracking, which could take exponential time on patterns such as "*a*a*a*a*b". A position that reaches
// an unclosed class with a name byte left raises its error; no match can pass such a class, so the order in
// which positions are explored never changes the outcome.
bool matchFilenamePattern(const std::string& filename, const std::string& pattern) {
    std::vector<PatternItem> items = parsePattern(pattern);
    std::vector<bool> live(items.size() + 1), next(items.size() + 1);
    auto followStars = [&items](std::vector<bool>& positions) {
        for (std::size_t j = 0; j < items.size(); j++) {
            if (positions[j] && items[j].kind == PatternItem::Star) positions[j + 1] = true;
        }
    };
    live[0] = true;
    followStars(live);
    for (char ch : filename) {
        std::fill(next.begin(), next.end(), false);
        bool any = false;
        for (std::size_t j = 0; j < items.size(); j++) {
            if (!live[j]) continue;
            const PatternItem& item = items[j];
            if (item.kind == PatternItem::UnclosedClass) error("matchFilenamePattern: missing ]");
            if (item.kind == PatternItem::Star) {
                next[j] = true;
                any = true;
            } else if (item.matches(ch)) {
                next[j + 1] = true;
                any = true;
            }
        }
        if (!any) return false;
        followStars(next);
        live.swap(next);
    }
    return live[items.size()];
}

std::string directorySeparator() {
    return os::directorySeparator;
}

std::string searchPathSeparator() {
    return os::searchPathSeparator;
}
