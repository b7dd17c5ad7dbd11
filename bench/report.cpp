// bench-report [--targets FILE] RESULTS.json...: reads the JSON files that Google Benchmark writes
// (--benchmark_out) and prints one Markdown table of medians, each kiv benchmark beside its baselines with
// the ratio kiv / baseline. With a targets file (targets.tsv) it then prints a second table: each target
// whose benchmark ran, the ratio it is judged by, its limit and whether the ratio meets it.
//
// A benchmark's name is a path of parts separated by '/'. The part that names the implementation
// begins with "kiv" for ours; any other implementation part (std..., baseline...) is a baseline. Two
// benchmarks belong together when their names agree once that part is taken out. Times are processor
// time, except for benchmarks with manual time (the whole programs), whose time the benchmark measured.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Just enough JSON for Google Benchmark's output: objects, arrays, strings, numbers and literals. Only
// the flat members of each benchmark object are kept.
class JsonReader {
public:
    explicit JsonReader(std::string json) : text(std::move(json)) {}

    std::vector<std::map<std::string, std::string>> benchmarks() {
        std::vector<std::map<std::string, std::string>> found;
        skipSpace();
        if (peek() != '{') return found;
        ++at;
        while (true) {
            skipSpace();
            if (peek() == '}' || peek() == '\0') break;
            std::string key = readString();
            skipSpace();
            ++at;  // ':'
            skipSpace();
            if (key == "benchmarks" && peek() == '[') {
                ++at;
                while (true) {
                    skipSpace();
                    if (peek() == ']' || peek() == '\0') {
                        ++at;
                        break;
                    }
                    if (peek() == ',') {
                        ++at;
                        continue;
                    }
                    found.push_back(readFlatObject());
                }
            } else {
                skipValue();
            }
            skipSpace();
            if (peek() == ',') ++at;
        }
        return found;
    }

private:
    char peek() const { return at < text.size() ? text[at] : '\0'; }
    void skipSpace() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }

    std::string readString() {
        std::string value;
        ++at;  // opening quote
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\' && at + 1 < text.size()) ++at;
            value += text[at++];
        }
        ++at;
        return value;
    }

    std::string readScalar() {
        if (peek() == '"') return readString();
        std::size_t start = at;
        while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
               !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        return text.substr(start, at - start);
    }

    void skipValue() {
        char c = peek();
        if (c == '{' || c == '[') {
            int depth = 0;
            do {
                char d = peek();
                if (d == '"') {
                    readString();
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') --depth;
                ++at;
            } while (depth > 0 && at < text.size());
        } else {
            readScalar();
        }
    }

    std::map<std::string, std::string> readFlatObject() {
        std::map<std::string, std::string> object;
        ++at;  // '{'
        while (true) {
            skipSpace();
            if (peek() == '}' || peek() == '\0') {
                ++at;
                break;
            }
            if (peek() == ',') {
                ++at;
                continue;
            }
            std::string key = readString();
            skipSpace();
            ++at;  // ':'
            skipSpace();
            if (peek() == '{' || peek() == '[') {
                skipValue();
            } else {
                object[key] = readScalar();
            }
        }
        return object;
    }

    std::string text;
    std::size_t at = 0;
};

struct Result {
    std::string implementation;
    double nanoseconds = 0;
    double peakMegabytes = -1;
    std::string error;
};

struct Row {
    std::string title;
    std::vector<Result> kiv;
    std::vector<Result> baselines;
    // Where the row's first benchmark was registered: the file, the benchmark family and the instance in
    // it. The table follows this order, whatever order the repetitions ran in.
    std::tuple<int, int, int> registered{INT_MAX, INT_MAX, INT_MAX};
};

std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> parts;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    return parts;
}

bool isImplementation(const std::string& part) {
    return part.rfind("kiv", 0) == 0 || part.rfind("std", 0) == 0 || part.rfind("baseline", 0) == 0;
}

double toNanoseconds(double value, const std::string& unit) {
    if (unit == "us") return value * 1e3;
    if (unit == "ms") return value * 1e6;
    if (unit == "s") return value * 1e9;
    return value;
}

std::string formatTime(double ns) {
    char text[32];
    if (ns >= 1e9) std::snprintf(text, sizeof text, "%.2f s", ns / 1e9);
    else if (ns >= 1e6) std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else std::snprintf(text, sizeof text, "%.1f ns", ns);
    return text;
}

std::string formatNumber(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// One line of targets.tsv: what the target says, the table row and the two implementations whose ratio
// judges it, whether that is the time or the memory ratio, and the limit with its comparison. A target
// whose baseline is "-" is judged by kiv's own time, in milliseconds, against the limit.
struct Target {
    std::string wording;
    std::string benchmark;
    std::string kiv;
    std::string baseline;
    std::string measure;     // "time" or "memory"
    std::string comparison;  // "at most" or "below"
    double limit = 0;
};

std::vector<Target> readTargets(const std::string& name) {
    std::vector<Target> targets;
    std::ifstream in(name);
    if (!in) {
        std::cerr << "bench-report: cannot read " << name << "\n";
        std::exit(2);
    }
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        if (fields.size() != 7 || (fields[4] != "time" && fields[4] != "memory") ||
            (fields[5] != "at most" && fields[5] != "below")) {
            std::cerr << "bench-report: " << name << ": malformed line: " << line << "\n";
            std::exit(2);
        }
        targets.push_back(Target{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                                 std::atof(fields[6].c_str())});
    }
    return targets;
}

// The ratio a target is judged by (or the time in milliseconds, for a target without a baseline), or a
// negative number when the run has no such result.
double ratioFor(const Target& target, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (row.title != target.benchmark) continue;
        for (const Result& kiv : row.kiv) {
            if (target.baseline == "-" && kiv.implementation == target.kiv) {
                return kiv.error.empty() && target.measure == "time" ? kiv.nanoseconds / 1e6 : -1;
            }
            for (const Result& baseline : row.baselines) {
                if (kiv.implementation != target.kiv || baseline.implementation != target.baseline) continue;
                if (!kiv.error.empty() || !baseline.error.empty()) return -1;
                if (target.measure == "time") return kiv.nanoseconds / baseline.nanoseconds;
                if (kiv.peakMegabytes >= 0 && baseline.peakMegabytes > 0)
                    return kiv.peakMegabytes / baseline.peakMegabytes;
                return -1;
            }
        }
    }
    return -1;
}

bool ran(const Target& target, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (row.title == target.benchmark) return true;
    }
    return false;
}

void printTargets(const std::vector<Target>& targets, const std::vector<Row>& rows) {
    std::cout << "\n| Target | Ratio or time | Limit | Met |\n";
    std::cout << "|---|---:|---:|---|\n";
    for (const Target& target : targets) {
        if (!ran(target, rows)) continue;
        double ratio = ratioFor(target, rows);
        std::cout << "| " << target.wording << " | ";
        if (ratio < 0) {
            std::cout << "not measured | " << target.comparison << " " << formatNumber("%.2f", target.limit)
                      << " | no |\n";
            continue;
        }
        // Judged on the ratio as the table shows it, rounded to two places.
        double shown = std::atof(formatNumber("%.2f", ratio).c_str());
        bool met = target.comparison == "at most" ? shown <= target.limit : shown < target.limit;
        std::string unit = target.baseline == "-" ? " ms" : "";
        std::cout << formatNumber("%.2f", ratio) << unit << " | " << target.comparison << " "
                  << formatNumber("%.2f", target.limit) << unit << " | " << (met ? "yes" : "**no**") << " |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Row> rows;
    std::map<std::string, std::size_t> rowOf;
    std::vector<Target> targets;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--targets" && i + 1 < argc) {
            targets = readTargets(argv[++i]);
            continue;
        }
        for (const auto& run : JsonReader(readFile(argv[i])).benchmarks()) {
            auto field = [&run](const std::string& key) {
                auto found = run.find(key);
                return found == run.end() ? std::string() : found->second;
            };
            // The median of the repetitions, or the single run when there was only one.
            bool failed = field("error_occurred") == "true";
            bool median = field("aggregate_name") == "median";
            if (!failed && !median && field("run_type") != "iteration") continue;
            std::string implementation;
            std::string title;
            bool manual = false;
            for (const std::string& part : split(field("run_name").empty() ? field("name") : field("run_name"))) {
                if (part == "manual_time") manual = true;
                if (part.rfind("iterations:", 0) == 0 || part.rfind("repeats:", 0) == 0 || part == "manual_time")
                    continue;
                if (implementation.empty() && isImplementation(part)) {
                    implementation = part;
                    continue;
                }
                title += (title.empty() ? "" : " ") + part;
            }
            if (implementation.empty()) continue;
            Result result;
            result.implementation = implementation;
            result.nanoseconds =
                toNanoseconds(std::atof(field(manual ? "real_time" : "cpu_time").c_str()), field("time_unit"));
            if (!field("peak_MB").empty()) result.peakMegabytes = std::atof(field("peak_MB").c_str());
            if (failed) result.error = field("error_message");
            if (rowOf.count(title) == 0) {
                rowOf[title] = rows.size();
                rows.push_back(Row{title, {}, {}});
            }
            Row& row = rows[rowOf[title]];
            row.registered =
                std::min(row.registered, std::make_tuple(i, std::atoi(field("family_index").c_str()),
                                                         std::atoi(field("per_family_instance_index").c_str())));
            std::vector<Result>& side = implementation.rfind("kiv", 0) == 0 ? row.kiv : row.baselines;
            bool replaced = false;
            for (Result& earlier : side) {
                if (earlier.implementation == implementation) {
                    if (median || failed) earlier = result;
                    replaced = true;
                }
            }
            if (!replaced) side.push_back(result);
        }
    }

    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.registered < b.registered; });

    std::cout << "| Benchmark | kiv | baseline | kiv time | baseline time | time ratio | kiv peak MB | baseline peak "
                 "MB | memory ratio |\n";
    std::cout << "|---|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Row& row : rows) {
        for (const Result& kiv : row.kiv) {
            // A benchmark of kiv's alone, judged by its own time.
            if (row.baselines.empty()) {
                std::cout << "| " << row.title << " | " << kiv.implementation << " | | "
                          << (kiv.error.empty() ? formatTime(kiv.nanoseconds) : "failed: " + kiv.error)
                          << " | | | | | |\n";
            }
            for (const Result& baseline : row.baselines) {
                std::cout << "| " << row.title << " | " << kiv.implementation << " | " << baseline.implementation
                          << " | ";
                if (!kiv.error.empty() || !baseline.error.empty()) {
                    std::cout << "failed: " << (kiv.error.empty() ? baseline.error : kiv.error) << " | | | | | |\n";
                    continue;
                }
                std::cout << formatTime(kiv.nanoseconds) << " | " << formatTime(baseline.nanoseconds) << " | "
                          << formatNumber("%.2f", kiv.nanoseconds / baseline.nanoseconds) << " | ";
                if (kiv.peakMegabytes >= 0 && baseline.peakMegabytes > 0) {
                    std::cout << formatNumber("%.1f", kiv.peakMegabytes) << " | "
                              << formatNumber("%.1f", baseline.peakMegabytes) << " | "
                              << formatNumber("%.2f", kiv.peakMegabytes / baseline.peakMegabytes) << " |\n";
                } else {
                    std::cout << " | | |\n";
                }
            }
        }
    }
    if (!targets.empty()) printTargets(targets, rows);
    return 0;
}
