// The lesson's numbers as words.
#include "Explain.h"

#include "Decimal.h"
#include "LessonTexts.h"

namespace tovalesk {

std::string ExtentText(const std::optional<std::int64_t>& extent) {
    return extent ? std::to_string(*extent) : std::string(lesson::FullExtent);
}

std::string ContinuationText(const ContinuationTest& test) {
    std::string text;
    for (std::size_t i = 0; i < test.Count; ++i) {
        const Comparison& c = test.Comparisons[i];
        if (i > 0) text += lesson::Or;
        text += c.Of == Counter::RevealWidth ? "RevealWidth " : "RevealHeight ";
        text += std::to_string(c.Value) + " < ";
        // The bound as the rule writes it; a bare extent needs no "= ...".
        std::string expression;
        if (c.Addend != 0.0F) expression += DecimalComma(c.Addend) + " + ";
        expression += DecimalComma(c.Extent);
        if (c.Divisor != 1.0F) {
            expression += " / ";
            expression += DecimalComma(c.Divisor);
        }
        const std::string bound = DecimalComma(c.Bound);
        if (expression != bound) {
            text += expression;
            text += " = ";
        }
        text += bound;
        // With two comparisons, each says its own answer before they are joined.
        if (test.Count > 1) {
            text += " (";
            text += c.Holds ? lesson::Yes : lesson::No;
            text += ")";
        }
    }
    text += " → ";
    text += test.GoesOn ? lesson::GoesOn : lesson::Ends;
    return text;
}

}  // namespace tovalesk
