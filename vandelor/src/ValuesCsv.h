#ifndef VANDELOR_VALUESCSV_H
#define VANDELOR_VALUESCSV_H

#include <cstddef>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/string.h>

#include "RegularFile.h"

// The CSV file of base values: a header line, then one quoted date and value
// per line, each field followed by ";". Writes and reads the text without any
// window, so the page only chooses the file and reports the outcome.
class CValuesCsv
{
public:
    // One exported row: the Date and Value cell texts.
    using Row = std::pair<wxString, wxString>;

    enum WriteResult
    {
        WRITE_OK,
        WRITE_CANNOT_OPEN,
        WRITE_FAILED
    };

    // Why reading ended.
    enum StopReason
    {
        STOP_END_OF_FILE,   // also at empty lines that end the file
        STOP_EMPTY_LINE,    // at an empty line with lines after it
        STOP_NOT_A_NUMBER,
        STOP_TOO_LARGE      // a number beyond the bound a project holds
    };

    // What reading a file found: whether the header occurred, the values
    // before the stop, and where and why reading stopped (line numbers from 1).
    struct Reading
    {
        bool hasHeader = false;
        std::vector<double> values;
        StopReason stop = STOP_END_OF_FILE;
        size_t stopLine = 0;
        wxString stopText;
    };

    // "Date";"Value";
    static wxString HeaderLine();
    static wxString DataLine(const Row& row);
    // The whole file text, every line ended by the platform's line end.
    static wxString FileText(const std::vector<Row>& rows);
    // Writes through a temporary file beside the path (the file a symbolic
    // link there leads to), which replaces the old file only once everything
    // is written; on failure the old file stays. Sets systemError, when
    // given, to the system's error number of the failure, else to 0.
    static WriteResult Write(const wxString& path, const std::vector<Row>& rows, int* systemError = nullptr);

    // Lines up to the first empty line, the header noted wherever it stands.
    // A data line whose second field, without its quotes, is not one number
    // in the current locale's form, or one beyond the bound a project holds,
    // ends the reading there.
    static Reading Parse(const wxString& text);
    // The most bytes a file read may have. The longest line written is 38
    // bytes: a date of ten characters and "-1000000000000000.00", quoted, each
    // followed by ";", and CR LF. The most values a project holds take less
    // than 3.9 MB so, and less than 7.7 MB as UTF-16; the rest is room for
    // blanks and longer texts of other programs. A larger file never holds
    // values a project can take and is not read.
    static constexpr wxFileOffset kMaxFileBytes = 8 * 1024 * 1024;
    // Why a file larger than that is not read, with the bound.
    static wxString TooLargeReason();

    // The file's text, decoded by its byte-order mark, else as UTF-8, else as
    // Latin-1; false, with what the path names or the system's error number,
    // when it is no regular file or cannot be read, and with tooLarge set,
    // unread, when it is larger than kMaxFileBytes.
    static bool ReadText(const wxString& path, wxString* text, CRegularFile::Failure* failure = nullptr,
                         bool* tooLarge = nullptr);

private:
    // The line from start up to its line end (LF, CR LF or CR), start moved
    // past that; false at the end of the text.
    static bool NextLine(const wxString& text, size_t& start, wxString& line);
};

#endif
