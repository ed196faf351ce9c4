#pragma once
// What the reliability checks share with the fuzz targets: the queued platform and file bytes,
// the test that a box shows one of the program's own messages, and the season image that a file
// round trip must keep.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "season/season_data.h"
#include "season/season_file_codec.h"
#include "support/file_bytes.h"
#include "support/queued_platform.h"

namespace zolta::reliability {

namespace fs = std::filesystem;

using test_support::fileBytes;
using test_support::QueuedPlatform;
using test_support::writeBytes;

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

}  // namespace zolta::reliability
