#pragma once
// What the reliability checks share with the fuzz targets: a platform that answers dialogs from
// queues and records every box, the test that a box shows one of the program's own messages,
// a private working folder, and the season image that a file round trip must keep.

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "season/season_data.h"
#include "season/season_file_codec.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace zolta::reliability {

namespace fs = std::filesystem;

class QueuedPlatform : public ui::Platform {
public:
    // The next open or save dialog's answer: a path confirms it, none cancels it. An empty
    // queue cancels.
    void answerOpen(std::optional<std::string> path) { m_open.push_back(std::move(path)); }
    void answerSave(std::optional<std::string> path) { m_save.push_back(std::move(path)); }
    void answerClose(ui::CloseAnswer answer) { m_close.push_back(answer); }
    void clearAnswers() {
        m_open.clear();
        m_save.clear();
        m_close.clear();
    }

    bool runFileDialog(ui::FileDialog& dialog) override {
        auto& queue = dialog.mode() == ui::FileDialog::Mode::Open ? m_open : m_save;
        ++dialogsRun;
        if (queue.empty())
            return false;
        const std::optional<std::string> next = queue.front();
        queue.pop_front();
        if (!next)
            return false;
        dialog.setFileName(*next);
        return true;
    }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void showMessage(std::string_view message) override { messages.emplace_back(message); }
    ui::CloseAnswer askSaveChanges(std::string_view) override {
        if (m_close.empty())
            return ui::CloseAnswer::Cancel;
        const ui::CloseAnswer answer = m_close.front();
        m_close.pop_front();
        return answer;
    }

    std::vector<std::string> errors;
    std::vector<std::string> messages;
    int dialogsRun = 0;

private:
    std::deque<std::optional<std::string>> m_open;
    std::deque<std::optional<std::string>> m_save;
    std::deque<ui::CloseAnswer> m_close;
};

// The two conversion messages, or a text the program composes itself (in Cyrillic or in the
// Latin caption mode). A library exception's what() ("basic_string", "stoi", "vector") is none.
inline bool isProgramMessage(std::string_view message) {
    const auto endsWith = [&](std::string_view tail) {
        return message.size() > tail.size() && message.front() == '\'' && message.ends_with(tail);
    };
    if (endsWith("' is not a valid floating point value") ||
        endsWith("' is not a valid integer value"))
        return true;
    static constexpr std::string_view kOpenings[] = {
        "Не удалось открыть файл ",
        "Не удалось записать файл ",
        "Файл ",
        "Путь к файлу длиннее",
        "Форма кривой не выбрана",
        "Цена ",
        "Через точку ",
        "Нет сохранённых матчей",
        "Матча номер ",
        "Ne udalos' otkryt' fail ",
        "Ne udalos' zapisat' fail ",
        "Fail ",
        "Put' k failu dlinnee",
        "Forma krivoi ne vybrana",
        "Cena ",
        "Cherez tochku ",
        "Net sohranennyh matchei",
        "Matcha nomer ",
        "Сезон не сохранён",
        "Sezon ne sohranen",
    };
    for (std::string_view opening : kOpenings)
        if (message.starts_with(opening) && message.size() > opening.size())
            return true;
    return false;
}

// The season as its file holds it: what a save writes and a load must give back.
inline std::string seasonImage(const season::SeasonData& season) {
    return season::encodeSeason(season);
}

// A file's bytes decoded and put into a fresh season, written back as a file image; none when
// the reader refuses the file.
inline std::optional<std::string> reloadedImage(std::string_view bytes) {
    const season::DecodeResult decoded = season::decodeSeason(bytes);
    if (!decoded.season)
        return std::nullopt;
    season::SeasonData fresh;
    season::applySeason(*decoded.season, fresh);
    return seasonImage(fresh);
}

inline std::optional<std::string> fileBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own that is the working directory while it lives, so side files, reports and
// season files never leak and runs in parallel never meet.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& tag) : m_previous(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / ("zolta-" + tag + "-XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_path = name.data();
        fs::current_path(m_path);
    }
    ~WorkingFolder() {
        std::error_code ec;
        fs::current_path(m_previous, ec);
        fs::remove_all(m_path, ec);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_previous;
    fs::path m_path;
};

}  // namespace zolta::reliability
