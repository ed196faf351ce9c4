/*
 * Builds the texts for refused input, refused curve choices and figures out of range, and the note
 * on an unlisted price. Each sentence is a constant holding its Russian and Latin-letter wording;
 * a function picks one by `latin`, formats its figures through number_text and fills them in. The
 * two conversion messages take no language. number_text in turn calls those two when it throws, so
 * the two sources depend on each other.
 */
#include "model/model_messages.h"

#include <array>

#include "model/number_text.h"

namespace zolta::model {
namespace {

constexpr ui::Message kNotDecimal = ui::Message::same("'{}' is not a valid floating point value");
constexpr ui::Message kNotInteger = ui::Message::same("'{}' is not a valid integer value");
constexpr ui::Message kNoCurveShape{"Форма кривой не выбрана; выберите её в списке.",
                                    "Forma krivoi ne vybrana; vyberite ee v spiske."};
// Both wordings of a message share one argument list, so they must keep the same number of {} in
// the same order.
constexpr ui::Message kAnchorOnFixedPrice{
    "Цена {}$ совпадает с опорной точкой кривой; выберите другую цену.",
    "Cena {}$ sovpadaet s opornoi tochkoi krivoi; vyberite druguiu cenu."};
constexpr ui::Message kZeroPriceForHyperbola{
    "Цена 0$ не подходит для гиперболы; выберите другую цену.",
    "Cena 0$ ne podhodit dlia giperboly; vyberite druguiu cenu."};
constexpr ui::Message kNoCurveThrough{
    "Через точку {}$ / {} кривую не построить; выберите другую точку.",
    "Cherez tochku {}$ / {} krivuiu ne postroit'; vyberite druguiu tochku."};

constexpr ui::Message kStarsOutOfRange{
    "Число в поле «{}» не подходит: коэффициент K18 выходит за пределы. Прежнее число "
    "восстановлено.",
    "Chislo v pole \"{}\" ne podhodit: koefficient K18 vyhodit za predely. Prezhnee chislo "
    "vosstanovleno."};
constexpr ui::Message kK18OutOfRange{
    "Коэффициент K18 выходит за пределы: проверьте СС-14 и СЗ-17 обеих команд.",
    "Koefficient K18 vyhodit za predely: prover'te SS-14 i SZ-17 obeih komand."};
// The limits are those of std::int32_t, spelled out by hand here and in the next message; they
// must change together with the range the figures are held in.
constexpr ui::Message kForecastOutOfRange{
    "Прогноз вне пределов: посещаемость или доход не укладывается в пределы от -2147483648 до "
    "2147483647. Прежний прогноз оставлен.",
    "Prognoz vne predelov: poseshchaemost' ili dohod ne ukladyvaetsia v predely ot -2147483648 "
    "do 2147483647. Prezhnii prognoz ostavlen."};
constexpr ui::Message kRealIncomeOutOfRange{
    "Реальный доход вне пределов: {} зрителей по {}$ не укладывается в пределы от -2147483648 "
    "до 2147483647. Прежние цифры оставлены.",
    "Real'nyi dohod vne predelov: {} zritelei po {}$ ne ukladyvaetsia v predely ot -2147483648 "
    "do 2147483647. Prezhnie cifry ostavleny."};

constexpr ui::Message kUnlistedPrice{"цена не из списка: прогноз для {}$",
                                     "cena ne iz spiska: prognoz dlia {}$"};

// The star fields as kStarsOutOfRange names them.
constexpr ui::Message kOwnStarsField{"СЗ-17 своей команды", "SZ-17 svoei komandy"};
constexpr ui::Message kOpponentStarsField{"СЗ-17 соперника", "SZ-17 sopernika"};

// Filled by hand: a new message reaches messageTable() when it is added here. The two star field
// names are left out, being arguments of kStarsOutOfRange rather than messages.
constexpr std::array kMessages = {
    kNotDecimal,     kNotInteger,      kNoCurveShape,  kAnchorOnFixedPrice, kZeroPriceForHyperbola,
    kNoCurveThrough, kStarsOutOfRange, kK18OutOfRange, kForecastOutOfRange, kRealIncomeOutOfRange,
    kUnlistedPrice};

}  // namespace

std::string notDecimalMessage(std::string_view text) {
    return ui::fillIn(kNotDecimal.russian, {text});
}

std::string notIntegerMessage(std::string_view text) {
    return ui::fillIn(kNotInteger.russian, {text});
}

std::string noCurveShapeMessage(bool latin) {
    return std::string(kNoCurveShape.in(latin));
}

std::string anchorOnFixedPriceMessage(std::int32_t price, bool latin) {
    return ui::fillIn(kAnchorOnFixedPrice.in(latin), {formatInteger(price)});
}

std::string zeroPriceForHyperbolaMessage(bool latin) {
    return std::string(kZeroPriceForHyperbola.in(latin));
}

// The coefficient must be finite: formatGeneral throws ConvertError for a NaN or an infinity, and
// no message would come back. A price of 20 and 0.375 give "20$ / 0,375", with a decimal comma.
std::string noCurveThroughMessage(std::int32_t price, double coefficient, bool latin) {
    return ui::fillIn(kNoCurveThrough.in(latin),
                      {formatInteger(price), formatGeneral(coefficient)});
}

// The field's name is taken in the same language as the sentence around it, so the two scripts
// never mix.
std::string starsOutOfRangeMessage(bool opponent, bool latin) {
    const ui::Message& field = opponent ? kOpponentStarsField : kOwnStarsField;
    return ui::fillIn(kStarsOutOfRange.in(latin), {field.in(latin)});
}

std::string k18OutOfRangeMessage(bool latin) {
    return std::string(kK18OutOfRange.in(latin));
}

std::string forecastOutOfRangeMessage(bool latin) {
    return std::string(kForecastOutOfRange.in(latin));
}

// Attendance goes in first, then price: 50000 at 50000$ would make 2500000000, above 2147483647,
// and the text names both factors, not the product.
std::string realIncomeOutOfRangeMessage(std::int32_t realAttendance, int price, bool latin) {
    return ui::fillIn(kRealIncomeOutOfRange.in(latin),
                      {formatInteger(realAttendance), formatInteger(price)});
}

std::string unlistedPriceNote(int price, bool latin) {
    return ui::fillIn(kUnlistedPrice.in(latin), {formatInteger(price)});
}

// The span refers to a constant with static storage, so it stays valid after the return.
std::span<const ui::Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::model
