// The benchmarks' start: the library's own, except that a CSV table, on the screen or in the
// --benchmark_out file, is written once every benchmark has run. The library's CSV reporter
// takes its columns from the first benchmark it is given and stops the program at a later one
// with a counter of its own; handed every run at once, it takes the counters of all of them,
// and a benchmark leaves the columns of the others' counters empty. The file holds the table
// alone: the context (the machine, its caches and load) goes to standard error, as on the
// screen.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

class whole_csv_reporter final : public benchmark::BenchmarkReporter {
public:
    // With show_context false the context is left to the screen's reporter.
    explicit whole_csv_reporter(bool show_context) : show_context(show_context) {}

    bool ReportContext(const Context& context) override {
        table.SetOutputStream(&GetOutputStream());
        // The library hands a file's reporter the file for its errors too.
        table.SetErrorStream(&std::cerr);
        return !show_context || table.ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& reports) override { runs.insert(runs.end(), reports.begin(), reports.end()); }
    void Finalize() override {
        if (!runs.empty())
            table.ReportRuns(runs);
        table.Finalize();
    }

private:
    // The library marks its CSV reporter deprecated, yet --benchmark_format=csv is this very
    // class: the table is the library's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    benchmark::CSVReporter table;
#pragma GCC diagnostic pop
    bool show_context;
    std::vector<Run> runs;
};

// The value of a --name=value flag, last one winning as in the library, else of the variable
// the library reads in its place, the name in capitals; empty when neither.
std::string flag_value(int argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    std::string variable = name;
    for (char& c : variable)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* from_environment = std::getenv(variable.c_str());
    std::string value = from_environment ? from_environment : "";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before Initialize, which takes the library's flags out of argv.
    const std::string screen_format = flag_value(argc, argv, "benchmark_format");
    const bool csv_screen = screen_format == "csv";
    const bool csv_file = !flag_value(argc, argv, "benchmark_out").empty() &&
                          flag_value(argc, argv, "benchmark_out_format") == "csv";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    whole_csv_reporter screen_table(true);
    // The screen's console and CSV reporters write the context to standard error; JSON keeps
    // it in its own output, and then the file's table writes it to standard error.
    whole_csv_reporter file_table(screen_format == "json");
    benchmark::RunSpecifiedBenchmarks(csv_screen ? &screen_table : nullptr, csv_file ? &file_table : nullptr);
    benchmark::Shutdown();
    return 0;
}
