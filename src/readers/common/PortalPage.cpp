#include "readers/common/PortalPage.h"

#include "platform/basic/Basic.h"

namespace quillfare::readers::portal {

int Find(const QString& line, const QString& mark, int from)
{
    if (from < 1)
        from = 1;
    if (mark.isEmpty() || from > line.size())
        return 0;
    return int(line.indexOf(mark, from - 1, Qt::CaseInsensitive)) + 1;
}

bool Contains(const QString& line, const QString& mark)
{
    return Find(line, mark) != 0;
}

bool ContainsAny(const QString& line, const QStringList& marks)
{
    for (const QString& mark : marks)
        if (Contains(line, mark))
            return true;
    return false;
}

QString Cut(const QString& line, int start, int length)
{
    if (start < 1 || length < 1 || start > line.size())
        return {};
    return line.mid(start - 1, length);
}

bool Numeric(const QString& text)
{
    return basic::IsNumeric(basic::Variant(text));
}

bool IsCellLine(const QString& line, const QStringList& hints)
{
    const bool s8 = Contains(line, QStringLiteral("S8"));
    const bool s9 = Contains(line, QStringLiteral("S9"));
    const bool classMark = Contains(line, QStringLiteral("Class="));
    const bool div = Contains(line, QStringLiteral("<DIV"));
    return Contains(line, QStringLiteral("<DIV class=S8 style=")) || Contains(line, QStringLiteral("<DIV class=S9 style="))
           || ((s8 || s9) && classMark && !div) || ((s8 || s9) && Contains(line, QStringLiteral("<DIV STYLE=")))
           || ContainsAny(line, hints);
}

std::optional<int> CellTagEnd(const QString& line)
{
    const int classAt = Find(line, QStringLiteral("Class="));
    if (classAt == 0)
        return std::nullopt;
    return Find(line, QStringLiteral(">"), classAt);
}

int DivEnd(const QString& line)
{
    return Find(line, QStringLiteral("</DIV"), 6);
}

QString Cell::chars(int from, int to) const
{
    return Cut(line_, tagEnd_ + from, to - from + 1);
}

std::optional<QString> Cell::text() const
{
    const int length = divEnd_ - tagEnd_ - 1;
    if (divEnd_ == 0 || length < 0)
        return std::nullopt;
    return Cut(line_, tagEnd_ + 1, length);
}

bool Cell::whole(const QString& code) const
{
    return first(int(code.size())) == code && at(int(code.size()) + 1) == QLatin1String("<");
}

bool Cell::tagEndIsBracket() const
{
    return Cut(line_, tagEnd_, 1) == QLatin1String(">");
}

std::optional<int> LeftValue(const QString& line)
{
    const int left = Find(line, QStringLiteral("left:"));
    const int px = left ? Find(line, QStringLiteral("px"), left) : 0;
    if (left == 0 || px == 0)
        return std::nullopt;
    const QString number = Cut(line, left + 5, px - (left + 5));
    if (!Numeric(number))
        return std::nullopt;
    std::optional<int> value;
    basic::ResumeNext([&] { value = basic::CInt(basic::Variant(number)); });
    return value;
}

} // namespace quillfare::readers::portal
