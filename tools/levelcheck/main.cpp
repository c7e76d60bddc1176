// levelcheck MAP.tmj...  — reads each maze map, checks its pieces, and proves it can be finished:
// the exit and every coin can be reached once keys, levers, plates, blocks and portals are used.
// Exit code 0 when every map passes, 1 otherwise, 2 for a bad command line. Messages name each map
// as it was given on the command line.
#include "maze/level/LevelChecker.hpp"
#include "maze/level/LevelMap.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

static const char* const kUsage =
    "usage: levelcheck MAP.tmj...   check that each map loads and can be won\n"
    "       levelcheck --classes    print the piece classes and their fields (Markdown)\n"
    "       levelcheck --help       print this\n"
    "Exit code: 0 every map passed, 1 a map failed, 2 a bad command line.\n";

// The loader names a map by its file name; the designer typed a path: use theirs.
static std::string AsGiven(const std::string& line, const std::string& given) {
    const std::string file = std::filesystem::path(given).filename().string() + ":";
    return line.rfind(file, 0) == 0 ? given + line.substr(file.size() - 1) : line;
}

// levelcheck --classes prints the table of piece classes and fields as Markdown (docs/levels.md).
static void PrintClasses() {
    for (const maz::PieceClass& c : maz::PieceClasses()) {
        std::printf("### %s\n\n%s.\n\n", c.name.c_str(), c.meaning.c_str());
        if (c.properties.empty()) {
            std::printf("No fields.\n\n");
            continue;
        }
        std::printf("| field | kind | required | default | meaning |\n|---|---|---|---|---|\n");
        for (const maz::PieceProperty& p : c.properties)
            std::printf(
                "| `%s` | %s | %s | %s | %s |\n", p.name.c_str(), p.kind.c_str(), p.required ? "yes" : "no",
                p.defaultValue.empty() ? "" : ("`" + p.defaultValue + "`").c_str(), p.meaning.c_str());
        std::printf("\n");
    }
}

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--classes") {
        PrintClasses();
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "levelcheck: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        maz::LevelLoadResult load = maz::LoadLevelMap(argv[i]);
        if (!load.ok()) {
            for (auto& e : load.errors)
                std::printf("%s\n", AsGiven(e, argv[i]).c_str());
            ++failed;
            continue;
        }
        maz::LevelCheckResult check = maz::CheckLevel(*load.map);
        if (!check.ok()) {
            for (auto& p : check.problems)
                std::printf("%s\n", AsGiven(p, argv[i]).c_str());
            ++failed;
            continue;
        }
        std::printf("%s: ok (%zu coins, exit in %d steps, %zu states", argv[i],
                    load.map->FindAll("Coin").size(), check.shortestExitSteps, check.statesExplored);
        if (check.timedRunSeconds >= 0)
            std::printf(", timed run in %.1f of %.1f s", static_cast<double>(check.timedRunSeconds),
                        static_cast<double>(load.map->FindFirst("SpeedRun")->GetFloat("defaultSeconds", 0)));
        std::printf(")\n");
    }
    return failed ? 1 : 0;
}
