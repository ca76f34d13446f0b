/*
 * Runs one bake from three folder arguments and reports the outcome in its exit code: 0 for done,
 * 1 for an error, 2 for a wrong call.
 */
#include <fmt/core.h>

#include <exception>

#include "baker/Baker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: baker ART_FOLDER APPLICATION_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        const baker::BakeReport report = baker::bake({argv[1], argv[2], argv[3]});
        fmt::print("Drew {} pictures and wrote {} files\n", report.picturesDrawn, report.filesWritten);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
