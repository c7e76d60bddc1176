// Runs a fuzz target's entry point once per input file, outside libFuzzer: the ordinary test
// build links every target this way, so a target that no longer links, or a corpus file that now
// crashes, fails the normal test run instead of only the fuzz preset.
//   replay_TARGET FILE_OR_DIR...      a directory stands for the files directly in it
//   replay_TARGET @N:FILE             the input is byte N followed by the file (targets whose first
//                                     byte picks what is fuzzed)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool Read(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.insert(out.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::vector<uint8_t> data;
        std::vector<std::filesystem::path> files;
        if (arg.size() > 3 && arg[0] == '@' && arg.find(':') != std::string::npos) {
            const auto colon = arg.find(':');
            data.push_back(static_cast<uint8_t>(std::stoi(arg.substr(1, colon - 1))));
            arg = arg.substr(colon + 1);
        }
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            for (const auto& e : std::filesystem::directory_iterator(arg, ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.emplace_back(arg);
        }
        for (const auto& f : files) {
            std::vector<uint8_t> input = data;
            if (!Read(f, input)) {
                std::fprintf(stderr, "replay: cannot read %s\n", f.string().c_str());
                return 2;
            }
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fprintf(stderr, "replay: no input files\n");
        return 2;
    }
    std::printf("replay: %d inputs ran clean\n", inputs);
    return 0;
}
