// Replays fuzz inputs through one harness without libFuzzer, so the normal
// test build keeps every committed corpus file passing: each file named on
// the command line, and each file inside a directory named there (in name
// order), goes once to LLVMFuzzerTestOneInput.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

void collectInputs(const fs::path& path, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        inputs.push_back(path);
        return;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) collectInputs(argv[i], inputs);
    // An empty or misplaced corpus would otherwise pass without testing.
    if (inputs.empty()) {
        fprintf(stderr, "no fuzz inputs to replay\n");
        return 1;
    }
    // All read before the first run: a harness may change the working
    // directory, and the paths may be relative.
    std::vector<std::vector<uint8_t>> contents;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        fprintf(stderr, "replaying %s\n", inputs[i].c_str());
        LLVMFuzzerTestOneInput(contents[i].data(), contents[i].size());
    }
    fprintf(stderr, "replayed %zu inputs\n", inputs.size());
    return 0;
}
