#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Reading a text file line by line, as the readers count lines.
namespace quillfare::files {

// Decodes bytes as UTF-8; a byte that does not begin a valid UTF-8 sequence
// is read as Windows-1252 (0xFC "ü", 0xB7 "·", 0x80 "€"). A UTF-8 byte-order
// mark at the start is dropped.
QString DecodeText(const QByteArray& bytes);

// One read stream on a text file. Each stream reads the file on its own, so
// several streams on one file do not disturb each other.
//
// Lines: a line feed ends a line, a carriage return right before it is
// dropped (a lone carriage return stays in the line). A last line without a
// line break is a line. The converter's page breaks are not text: every
// form feed is removed, and a line that held nothing but form feeds (the one
// after the last page) is no line at all.
//
// Line() is the number of the line the next ReadLine returns: 1 at the
// start, one more after every line that ended with a line break. After the
// last line it is the number of line breaks read plus one (the progress
// maximum the readers use).
class TextStream {
public:
    // A stream on `path`; isOpen() is false when the file cannot be read.
    explicit TextStream(const QString& path);

    bool isOpen() const { return open_; }
    bool AtEndOfStream() const { return next_ >= lines_.size(); }

    // The next line; past the end it raises BasicError (InputPastEndOfFile).
    QString ReadLine();

    int Line() const { return line_; }

    void Close();

private:
    struct Entry {
        QString text;
        bool terminated = false;
    };
    std::vector<Entry> lines_;
    std::size_t next_ = 0;
    int line_ = 1;
    bool open_ = false;
};

// The readers' counting pass: the stream's Line() after its last line, 0 for
// a file without any line; nothing when the file cannot be read.
std::optional<int> LineCountForProgress(const QString& path);

} // namespace quillfare::files
