#pragma once

#include <memory>
#include <QMetaType>
#include <QString>

// Why something did not work, as the engine found it: a kind, and the facts that words for it
// need (the system's or the converter's own words, a path, the lengths of a partial recording,
// what was wrong one level further down). The engine never words a reason: the program does,
// in the person's language, and scripts read its stable code.
class Reason
{
public:
    enum class Code {
        None,
        System, // only the system's words, in `detail`
        // What is under the source's name
        Missing,           // nothing any more
        Absent,            // nothing, already when the run began
        LinkGone,          // a link whose target has gone since the file was listed
        LinkNowhere,       // a link found leading nowhere
        Folder,            // a folder
        NotRegular,        // a pipe, a device, a socket: `detail` says which, when known
        LinkToOther,       // a link to a pipe, a device...: `detail` says which
        Unreadable,        // `detail`: the system's words
        NameNotText,       // a name whose bytes mean no text, found so in a folder
        NameUnusable,      // a name with characters the system cannot hand to any program
        FolderNameNotText, // a folder above it has such a name
        PathTooLong,       // `detail`: the system's limit in bytes
        NotLookedAt,       // the folder scan could not look at it
        TildeName,         // a temporary or lock file's name
        // What the recording holds
        Empty,
        Silk,
        NotRecording, // known, and no recording: `detail` names what it is (English source text)
        UnknownKind,  // the converter does not know it either
        UnsupportedSound, // `detail`: the sound track's codec
        NoSound,
        Damaged, // `detail`: where, as one of the `damaged...` words below; may be empty
        Partial, // `made` of `promised` seconds; `cutShort`: the file ends early
        // The converter
        ConverterNotStarted, // `detail`: the system's words, may be empty
        ConverterStopped,    // `detail`: what ended it (a signal's name), may be empty
        ConverterDidNotRun,
        ConverterNotWritten, // the run's converter could not be put in `path`: `detail`
        CheckFailed,         // what the converter made could not be checked
        // The private folder
        NoPrivateFolder,
        PrivateFolderNotMade, // in `path`; `cause` or `detail` says why
        NoTemporaryFolder,
        QuoteInPath,             // the private folder `path` has a double quote in it
        ProgramsMayNotRun,       // a place that forbids programs
        OthersMayReplace,        // a place where other users may replace what it holds
        FolderReplaced,          // the folder made there was replaced: `detail`
        PrivateFolderUnwritable, // `detail`: the system's words; `path` when said of the run
        CopyFailed,              // the recording's copy failed: `detail`, may be empty
        CopyUnreadable,          // the converter could not read the copy: `detail`
        WriteFailed,             // the converter could not write its MP3 there: `detail`
        PrivateFolderElsewhere,  // a note: `path` was open to others, so `detail` was used
        // The result
        NoOutputFolder,
        ReplacesItself,
        ReplacesListed,   // its MP3 would replace `path`, itself on the list
        FolderNotMade,    // `path` could not be made: `detail`
        ConvertedMissing, // `detail`
        Mp3NotWritten,    // `detail`
        NotPutInPlace,    // `detail`, may be empty
        FolderHasName,    // a part is not saved: a folder has its name
        FileHasName,      // a part is not saved: another file has its name
    };

    // Where a damaged recording is damaged: the header that says how its sound is stored, the
    // index of its sound (MP4, 3GP), or the sound itself.
    static constexpr const char* damagedHeader = "header";
    static constexpr const char* damagedIndex = "index";
    static constexpr const char* damagedSound = "sound";

    Reason() = default;
    Reason(Code code, QString detail = {}) : m_code(code), m_detail(std::move(detail)) {}

    static Reason partial(double made, double promised, bool cutShort);
    static Reason withPath(Code code, QString path, QString detail = {});
    static Reason because(Code code, QString path, const Reason& cause);

    Code code() const { return m_code; }
    bool isNone() const { return m_code == Code::None; }
    explicit operator bool() const { return !isNone(); }
    const QString& detail() const { return m_detail; }
    const QString& path() const { return m_path; }
    double made() const { return m_made; }
    double promised() const { return m_promised; }
    bool cutShort() const { return m_cutShort; }
    // What was wrong one level further down; None when the reason says it all.
    const Reason& cause() const;

    // The code as scripts read it: lower case words joined by "-", never changed once given.
    static QString codeName(Code code);
    QString codeName() const { return codeName(m_code); }

    friend bool operator==(const Reason& a, const Reason& b);

private:
    Code m_code = Code::None;
    QString m_detail;
    QString m_path;
    double m_made = 0;
    double m_promised = 0;
    bool m_cutShort = false;
    std::shared_ptr<const Reason> m_cause;
};

Q_DECLARE_METATYPE(Reason)
