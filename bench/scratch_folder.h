#pragma once
// A scratch working folder for a timing run, and the season it runs on (full_season.h). Without
// Google Benchmark, so that a WebAssembly build can time the same report.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "full_season.h"

namespace zolta::bench {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    // Inside `base`, by default the system's temp folder.
    explicit ScratchFolder(const fs::path& base = fs::temp_directory_path())
        : m_previous(fs::current_path()) {
        m_folder = base / ("zolta-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

private:
    fs::path m_previous;
    fs::path m_folder;
};

}  // namespace zolta::bench
