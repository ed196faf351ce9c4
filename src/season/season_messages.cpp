#include "season/season_messages.h"

#include "model/number_text.h"

namespace zolta::season {
namespace {

std::string number(std::int64_t value) {
    return model::formatInteger(value);
}

std::string bytesOf(std::size_t have, std::size_t need, bool latin) {
    return number(static_cast<std::int64_t>(have)) + (latin ? " bait iz " : " байт из ") +
           number(static_cast<std::int64_t>(need));
}

std::string faultText(const DecodeError& e, bool latin) {
    switch (e.fault) {
        case DecodeFault::TruncatedHeader:
            return (latin ? "fail koroche zagolovka (" : "файл короче заголовка (") +
                   bytesOf(e.fileBytes, e.neededBytes, latin) + ")";
        case DecodeFault::CountOutOfRange:
            return (latin ? "chislo matchei " : "число матчей ") + number(e.value) +
                   (latin ? " vne predelov 0..99" : " вне пределов 0..99");
        case DecodeFault::ShapeOutOfRange:
            return (latin ? "forma krivoi " : "форма кривой ") + number(e.value) +
                   (latin ? " vne predelov 0..2" : " вне пределов 0..2");
        case DecodeFault::DivisionOutOfRange:
            return (latin ? "divizion " : "дивизион ") + number(e.value) +
                   (latin ? " vne predelov 0..3" : " вне пределов 0..3");
        case DecodeFault::TruncatedRecords:
            return (latin ? "fail koroche, chem ukazano v zagolovke ("
                          : "файл короче, чем указано в заголовке (") +
                   bytesOf(e.fileBytes, e.neededBytes, latin) + ")";
        case DecodeFault::TooLong:
            return (latin ? "fail dlinnee zagolovka i 99 matchei ("
                          : "файл длиннее заголовка и 99 матчей (") +
                   number(static_cast<std::int64_t>(e.fileBytes)) +
                   (latin ? " bait, a mozhno ne bolee " : " байт, а можно не более ") +
                   number(static_cast<std::int64_t>(e.neededBytes)) + ")";
    }
    return {};
}

}  // namespace

std::string damagedFileMessage(std::string_view path, const DecodeError& error, bool latin) {
    return (latin ? "Fail " : "Файл ") + std::string(path) +
           (latin ? " povrezhden: " : " повреждён: ") + faultText(error, latin) +
           (latin ? ". Sezon ne zagruzhen." : ". Сезон не загружен.");
}

std::string unreadableFileMessage(std::string_view path, std::string_view reason, bool latin) {
    return (latin ? "Ne udalos' otkryt' fail " : "Не удалось открыть файл ") + std::string(path) +
           ": " + std::string(reason);
}

std::string unwritableFileMessage(std::string_view path, std::string_view reason, bool latin) {
    return (latin ? "Ne udalos' zapisat' fail " : "Не удалось записать файл ") + std::string(path) +
           ": " + std::string(reason) + (latin ? ". Sezon ne sohranen." : ". Сезон не сохранён.");
}

std::string unsaveableSeasonMessage(const DecodeError& error, bool latin) {
    return (latin ? "Sezon ne sohranen: " : "Сезон не сохранён: ") + faultText(error, latin) + ".";
}

std::string unrememberedPathMessage(std::string_view path, bool latin) {
    return (latin ? "Put' k failu dlinnee 255 bait, programma ne zapomnit ego: "
                  : "Путь к файлу длиннее 255 байт, программа не запомнит его: ") +
           std::string(path);
}

}  // namespace zolta::season
