/*
 * Checks the Basic-style string functions, which count positions from 1, clamp lengths at the end
 * of the text, and raise InvalidProcedureCall for a start below 1 or a negative count. Also checks
 * ResumeNext, which runs one statement and reports whether it completed.
 */
#include "platform/basic/BasicError.h"
#include "platform/basic/BasicErrorOf.h"
#include "platform/basic/Strings.h"

#include <gtest/gtest.h>

using namespace quillfare::basic;

namespace {
using quillfare::test::errorOf;
} // namespace

TEST(Strings, MidCountsFromOneAndClampsAtTheEnd)
{
    const QString line = QStringLiteral("Mon01 SIM");
    EXPECT_EQ(Mid(line, 1, 3), u"Mon");
    EXPECT_EQ(Mid(line, 4, 2), u"01");
    EXPECT_EQ(Mid(line, 7, 100), u"SIM");        // cut at the end
    // Position 9 is the last of the nine characters, so a length of 5 still yields only M.
    EXPECT_EQ(Mid(line, 9, 5), u"M");
    EXPECT_EQ(Mid(line, 10, 2), u"");            // starts one past the end
    EXPECT_EQ(Mid(line, 50, 2), u"");
    EXPECT_EQ(Mid(line, 6), u" SIM");            // without length: the rest
    EXPECT_EQ(Mid(line, 3, 0), u"");
    // A start of 0 or below, or a negative length, raises InvalidProcedureCall rather than being
    // clamped.
    EXPECT_EQ(errorOf([&] { Mid(line, 0, 2); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { Mid(line, -3); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { Mid(line, 2, -1); }), BasicError::InvalidProcedureCall);
}

TEST(Strings, LeftRightAndLen)
{
    // Left and Right return the whole text when the count exceeds its length; Len counts
    // characters, so Büro is 4.
    EXPECT_EQ(Left(QStringLiteral("LCK 12"), 3), u"LCK");
    EXPECT_EQ(Left(QStringLiteral("ab"), 5), u"ab");
    EXPECT_EQ(Right(QStringLiteral("  A320"), 4), u"A320");
    EXPECT_EQ(Right(QStringLiteral("ab"), 5), u"ab");
    EXPECT_EQ(Right(QStringLiteral("ab"), 0), u"");
    EXPECT_EQ(Len(QStringLiteral("Büro")), 4);
    EXPECT_EQ(errorOf([] { Left(QStringLiteral("x"), -1); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { Right(QStringLiteral("x"), -1); }), BasicError::InvalidProcedureCall);
}

TEST(Strings, InStrWithStartAndCompareModes)
{
    const QString line = QStringLiteral("03Jan08 1234 AAA 06:30z08:45Z BBB");
    // InStr returns a 1-based position, or 0 when nothing is found. The capital Z is at 29. From
    // position 20, a text compare finds the small z at 23, while the default binary compare skips
    // it.
    EXPECT_EQ(InStr(line, QStringLiteral("Z")), 29);
    EXPECT_EQ(InStr(20, line, QStringLiteral("Z"), vbTextCompare), 23); // the small z counts
    EXPECT_EQ(InStr(20, line, QStringLiteral("Z")), 29);
    EXPECT_EQ(InStr(30, line, QStringLiteral("Z")), 0);
    // Binary compare is case-sensitive for Ü as well, so nothing matches; text compare matches
    // bÜRO at 3.
    EXPECT_EQ(InStr(QStringLiteral("Büro 0800"), QStringLiteral("bÜRO")), 0);
    EXPECT_EQ(InStr(1, QStringLiteral("xxBüro 0800"), QStringLiteral("bÜRO"), vbTextCompare), 3);
    EXPECT_EQ(InStr(QStringLiteral(""), QStringLiteral("a")), 0);
    // An empty search text is found at the start position if that lies within the text, 3 in abcd;
    // from 9 it lies past the end and gives 0.
    EXPECT_EQ(InStr(3, QStringLiteral("abcd"), QStringLiteral("")), 3);
    EXPECT_EQ(InStr(9, QStringLiteral("abcd"), QStringLiteral("")), 0);
    EXPECT_EQ(errorOf([] { InStr(0, QStringLiteral("abc"), QStringLiteral("a")); }),
              BasicError::InvalidProcedureCall);
}

TEST(Strings, TrimRemovesBlanksOnly)
{
    // Trim strips spaces only, so a tab and carriage return next to them stay.
    EXPECT_EQ(Trim(QStringLiteral("  Mon01  ")), u"Mon01");
    EXPECT_EQ(Trim(QStringLiteral(" \tFlD\r ")), u"\tFlD\r");
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), u"a ");
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), u"  a");
    EXPECT_EQ(Trim(QStringLiteral("    ")), u"");
}

TEST(Strings, ReplaceCountStartAndCompare)
{
    // With a count of 1, only the first match is replaced. A start of 3 drops the first two
    // characters from the result, and a start past the end gives empty text. An empty search text
    // leaves the text as is.
    EXPECT_EQ(Replace(QStringLiteral("Per iod : 01Jan08 - 31Jan08"), QStringLiteral(" "), QString()),
              u"Period:01Jan08-31Jan08");
    EXPECT_EQ(Replace(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+"), 1, 1), u"a+b-c");
    EXPECT_EQ(Replace(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+"), 3), u"b+c");
    // vbTextCompare matches &NBSP; regardless of case, and a count of -1 replaces every match.
    EXPECT_EQ(Replace(QStringLiteral("&NBSP;x&nbsp;"), QStringLiteral("&nbsp;"), QStringLiteral(" "), 1, -1,
                      vbTextCompare),
              u" x ");
    EXPECT_EQ(Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), u"abc");
    EXPECT_EQ(Replace(QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("x"), 9), u"");
}

TEST(Strings, CaseSpaceAndString)
{
    // UCase and LCase convert umlauts. String repeats only the first character of a text, and an
    // empty text or a negative Space count raises InvalidProcedureCall.
    EXPECT_EQ(UCase(QStringLiteral("Büro sim")), u"BÜRO SIM");
    EXPECT_EQ(LCase(QStringLiteral("CREW Ä")), u"crew ä");
    EXPECT_EQ(Space(3), u"   ");
    EXPECT_EQ(String(4, QChar(u'-')), u"----");
    EXPECT_EQ(String(2, QStringLiteral("xy")), u"xx");
    EXPECT_EQ(errorOf([] { Space(-1); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { String(2, QString()); }), BasicError::InvalidProcedureCall);
}

TEST(Strings, ResumeNextSkipsTheFailingStatementOnly)
{
    QString no = QStringLiteral("old");
    // When Mid raises, the assignment never happens, so no keeps old and ResumeNext returns false;
    // when Mid succeeds, the value is assigned and ResumeNext returns true.
    EXPECT_FALSE(ResumeNext([&] { no = Mid(QStringLiteral("DH 5"), 0, 3); }));
    EXPECT_EQ(no, u"old");
    EXPECT_TRUE(ResumeNext([&] { no = Mid(QStringLiteral("DH 5"), 4, 1); }));
    EXPECT_EQ(no, u"5");
}
