#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The mail side of our stand-in for Outlook, over a Maildir.
//
// Layout (Maildir++, as Courier and Dovecot keep it): the Maildir itself
// (cur/, new/, tmp/) is the inbox; every folder below the inbox is a
// directory ".Name" beside those three, a deeper one ".Name.Sub". Names that
// are not printable ASCII are written in IMAP modified UTF-7, so another mail
// program on the same Maildir shows "TYR-Dienstpläne" as such. Above the inbox
// sits the store's top folder, named after the Maildir's own directory; it
// holds the inbox alone. The inbox answers to "Inbox" and "Posteingang".
//
// Mails move between folders by rename() within the Maildir; a copy is written
// into tmp/ first and renamed into place. So a step that fails leaves the mail
// where it was, once, and never half written.
//
// Received time: the message file's modification time, which delivery agents
// set when they write the mail and which renames keep (Dovecot reads it the
// same way); our copies carry the original's. A file without one (time 0)
// falls back to the Date header.
namespace quillfare::pim {

inline constexpr int olFolderInbox = 6;

// IMAP modified UTF-7 (RFC 3501, 5.1.3) for one folder name.
QByteArray EncodeMailboxName(const QString& name);
// Nothing when `encoded` is not valid modified UTF-7.
std::optional<QString> DecodeMailboxName(const QByteArray& encoded);

class MailFolder;
class MailFolders;
class MailItems;

class MailAttachment {
public:
    // The name the sender gave the file, decoded; empty when it has none.
    QString DisplayName() const { return name_; }
    // The part's declared type in lower case ("application/pdf").
    QString MimeType() const { return mimeType_; }
    // The MIME layer found the part not whole (its base64 text cut short, or
    // the message cut off inside it): a saved copy would be incomplete.
    bool IsDamaged() const { return damaged_; }
    // Writes the decoded content to `path`, replacing a file of that name
    // (atomically: the old file stays whole until the new one is complete).
    bool SaveAsFile(const QString& path) const;
    // Like SaveAsFile, but fails instead of replacing an existing file.
    bool SaveAsNewFile(const QString& path) const;

private:
    friend class MailItem;
    std::shared_ptr<const QByteArray> message_;
    int index_ = 0;
    QString name_;
    QString mimeType_;
    bool damaged_ = false;
};

class MailAttachments {
public:
    int Count() const { return int(items_.size()); }
    // 1-based, as the object model counts; nothing outside 1..Count().
    std::optional<MailAttachment> Item(int index) const;

private:
    friend class MailItem;
    QList<MailAttachment> items_;
};

class MailFolder {
public:
    enum class Kind { Store, Inbox, Subfolder };

    QString Name() const;
    // The folder above; nothing for the store's top folder (whose parent is
    // the namespace).
    std::optional<MailFolder> Parent() const;
    MailFolders Folders() const;
    MailItems Items() const;

    Kind kind() const { return kind_; }
    // The Maildir directory that holds this folder's cur/, new/ and tmp/;
    // empty for the store's top folder, which holds no mail.
    QString Directory() const;

    friend bool operator==(const MailFolder& a, const MailFolder& b)
    {
        return a.root_ == b.root_ && a.kind_ == b.kind_ && a.raw_ == b.raw_;
    }

private:
    friend class MailNamespace;
    friend class MailFolders;
    friend class MailItem;
    MailFolder(QString root, Kind kind, QStringList names = {}, QList<QByteArray> raw = {});

    QString root_;
    Kind kind_ = Kind::Store;
    QStringList names_; // decoded names below the inbox
    QList<QByteArray> raw_; // the same as the directory name spells them
};

class MailFolders {
public:
    int Count() const;
    // 1-based, in name order.
    std::optional<MailFolder> Item(int index) const;
    // The subfolder of exactly this name.
    std::optional<MailFolder> Item(const QString& name) const;
    // Creates a subfolder and subscribes it (the Maildir's "subscriptions"
    // file), so that mail programs reading the Maildir through an IMAP server
    // show it. Refused (nothing) when one of that name exists, when the name
    // is empty or holds ".", "/", "\" or control characters, or below the
    // store's top folder (a Maildir has one inbox).
    std::optional<MailFolder> Add(const QString& name);

private:
    friend class MailFolder;
    friend class MailNamespace;
    MailFolders(QString root, std::optional<MailFolder> parent)
        : root_(std::move(root))
        , parent_(std::move(parent))
    {
    }
    QList<MailFolder> list() const;
    QString root_;
    std::optional<MailFolder> parent_; // nothing: the namespace's top level
};

class MailItem {
public:
    QString Subject() const; // RFC 2047 decoded
    // In the system time zone; invalid when neither the file nor the Date
    // header tells.
    QDateTime ReceivedTime() const;
    MailAttachments Attachments() const;
    MailFolder Parent() const { return folder_; }
    // Where the message file is now.
    QString FilePath() const { return path_; }

    // A new copy in the same folder, with the same received time.
    std::optional<MailItem> Copy() const;
    // Moves the mail into the Trash folder below the inbox (made when
    // missing), as Outlook moves it into "Deleted Items"; a mail already in
    // the Trash is removed for good. False when the mail stayed where it was.
    bool Delete();
    // Moves the mail into `target`'s cur/. On success this item refers to the
    // moved mail; on failure the mail stays where it was.
    bool Move(const MailFolder& target);

private:
    friend class MailItems;
    MailItem(MailFolder folder, QString path)
        : folder_(std::move(folder))
        , path_(std::move(path))
    {
    }
    MailFolder folder_;
    QString path_;
};

class MailItems {
public:
    // The mails of the folder (new/ and cur/), oldest received first.
    int Count() const;
    std::optional<MailItem> Item(int index) const; // 1-based
    // The first mail whose decoded subject equals `subject` exactly (letter
    // case and every character count; a "Re: " or "Fwd: " prefix does not
    // match). The subject is compared as a value, never parsed as a filter.
    std::optional<MailItem> Find(const QString& subject) const;
    // Every mail that Find would find, oldest received first, as the folder
    // holds them now: a walk over this list ends, whatever it adds.
    QList<MailItem> FindAll(const QString& subject) const;

private:
    friend class MailFolder;
    explicit MailItems(MailFolder folder)
        : folder_(std::move(folder))
    {
    }
    QList<MailItem> list() const;
    MailFolder folder_;
};

// The "MAPI" namespace over one Maildir.
class MailNamespace {
public:
    explicit MailNamespace(const QString& maildir);

    // The Maildir of the registry file's section "Platform", value "Maildir";
    // by default ~/Maildir.
    static MailNamespace Default();

    QString Maildir() const { return root_; }
    // True when the Maildir exists (it holds cur/ and new/).
    bool IsAvailable() const;

    // Folder 6, the inbox; nothing for other numbers or without a Maildir.
    std::optional<MailFolder> GetDefaultFolder(int folderType) const;
    // The top folders: the store's top folder, or none without a Maildir.
    MailFolders Folders() const;

    // Lets the user choose a folder in a modal tree of the store's folders;
    // nothing when the user cancels or there is no Maildir.
    std::optional<MailFolder> PickFolder() const;

private:
    QString root_;
};

// What the folder picker form works on while PickFolder shows it (as form
// "frmPickFolder", modal): it lists the folders of `store` and sets `chosen`
// when the user accepts one.
struct FolderPickRequest {
    MailNamespace store;
    std::optional<MailFolder> chosen;
};
// The request of the PickFolder that is running; nullptr when none is.
FolderPickRequest* CurrentFolderPick();

} // namespace quillfare::pim
