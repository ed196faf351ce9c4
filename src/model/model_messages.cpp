#include "model/model_messages.h"

#include <array>

#include "model/number_text.h"

namespace zolta::model {
namespace {

constexpr ui::Message kNotDecimal = ui::Message::same("'{}' is not a valid floating point value");
constexpr ui::Message kNotInteger = ui::Message::same("'{}' is not a valid integer value");
constexpr ui::Message kNoCurveShape{"Форма кривой не выбрана; выберите её в списке.",
                                    "Forma krivoi ne vybrana; vyberite ee v spiske."};
constexpr ui::Message kAnchorOnFixedPrice{
    "Цена {}$ совпадает с опорной точкой кривой; выберите другую цену.",
    "Cena {}$ sovpadaet s opornoi tochkoi krivoi; vyberite druguiu cenu."};
constexpr ui::Message kZeroPriceForHyperbola{
    "Цена 0$ не подходит для гиперболы; выберите другую цену.",
    "Cena 0$ ne podhodit dlia giperboly; vyberite druguiu cenu."};
constexpr ui::Message kNoCurveThrough{
    "Через точку {}$ / {} кривую не построить; выберите другую точку.",
    "Cherez tochku {}$ / {} krivuiu ne postroit'; vyberite druguiu tochku."};

constexpr std::array kMessages = {
    kNotDecimal,    kNotInteger, kNoCurveShape, kAnchorOnFixedPrice, kZeroPriceForHyperbola,
    kNoCurveThrough};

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

std::string noCurveThroughMessage(std::int32_t price, double coefficient, bool latin) {
    return ui::fillIn(kNoCurveThrough.in(latin),
                      {formatInteger(price), formatGeneral(coefficient)});
}

std::span<const ui::Message> messageTable() {
    return kMessages;
}

}  // namespace zolta::model
