#pragma once

#include <QString>

namespace quillfare::pim::detail {

// The last answer of a function of one text, kept: the items of one import
// share their location and categories, so their derived forms are made once.
// A null text and an empty one are told apart, as the function may do.
template <class Result>
class LastAnswer {
public:
    template <class Make>
    const Result& get(const QString& text, Make make)
    {
        if (!known_ || text.isNull() != text_.isNull() || text != text_) {
            result_ = make(text);
            text_ = text;
            known_ = true;
        }
        return result_;
    }

private:
    QString text_;
    Result result_{};
    bool known_ = false;
};

} // namespace quillfare::pim::detail
