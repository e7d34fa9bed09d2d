#pragma once
// A folder of the harness's own for the files it lays out per input: in
// shared memory where the system has it (a disk's file system is far slower
// at making and removing files thousands of times a second), else in the
// temporary folder. Made on first use, removed with everything in it when
// the program ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

inline const std::filesystem::path& FuzzScratchFolder() {
    struct Folder {
        Folder() {
            std::error_code ec;
            const std::filesystem::path shm = "/dev/shm";
            const std::filesystem::path base =
                std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
            std::string pattern = (base / "korvan-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr)
                std::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}
