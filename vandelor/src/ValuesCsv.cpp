/*
 * Writes and reads the semicolon-separated file of base values. Export builds the whole text with
 * FileText from HeaderLine and DataLine and hands it, as UTF-8, to CFileReplacement, which
 * replaces the target only on Commit. Import takes two steps: ReadText loads and decodes at most
 * kMaxFileBytes, then Parse walks the text with NextLine and turns each value field into a number
 * with GridCellText::ReadProjectNumber until the first stop.
 */
#include "ValuesCsv.h"

#include "FileReplacement.h"
#include "GridCellText.h"
#include "ProjectLimits.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

wxString CValuesCsv::HeaderLine()
{
    return "\"Date\";\"Value\";";
}

wxString CValuesCsv::DataLine(const Row& row)
{
    return "\"" + row.first + "\";\"" + row.second + "\";";
}

wxString CValuesCsv::FileText(const std::vector<Row>& rows)
{
    const wxString lineEnd = wxTextFile::GetEOL();
    wxString text = HeaderLine() + lineEnd;
    for (const Row& row : rows)
        text += DataLine(row) + lineEnd;
    return text;
}

CValuesCsv::WriteResult CValuesCsv::Write(const wxString& path, const std::vector<Row>& rows, int* systemError)
{
    // The caller tells the failure in its own words; the library's log
    // messages would come on top of them.
    wxLogNull quiet;
    CFileReplacement out(path);
    WriteResult result = WRITE_CANNOT_OPEN;
    if (out.IsOk())
    {
        // The buffer lives no longer than the string it came from.
        const wxString text = FileText(rows);
        const wxScopedCharBuffer bytes = text.utf8_str();
        out.Write(bytes.data(), bytes.length());
        // A short write counts as a failure even when the stream reports no error, and Commit runs
        // only after a full write, so the old file stays otherwise.
        const bool written = out.IsOk() && out.LastWrite() == bytes.length();
        result = written && out.Commit() ? WRITE_OK : WRITE_FAILED;
    }
    if (systemError)
        *systemError = out.ErrorCode();
    return result;
}

bool CValuesCsv::NextLine(const wxString& text, size_t& start, wxString& line)
{
    const size_t length = text.length();
    if (start >= length)
        return false;
    const size_t end = text.find_first_of("\r\n", start);
    if (end == wxString::npos)
    {
        line = text.substr(start);
        start = length;
        return true;
    }
    line = text.substr(start, end - start);
    // A CR directly followed by LF is one line end, a lone CR or LF another; for "a\r\nb" end is
    // 1, crlf holds and start moves to 3.
    const bool crlf = text[end] == '\r' && end + 1 < length && text[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
    return true;
}

CValuesCsv::Reading CValuesCsv::Parse(const wxString& text)
{
    // Line by line as reading goes: what follows a stop is never split.
    Reading reading;
    size_t start = 0;
    size_t number = 0;
    wxString line;
    while (NextLine(text, start, line))
    {
        ++number;
        if (line.empty())
        {
            // Empty lines at the end only end the file.
            if (text.find_first_not_of("\r\n", start) != wxString::npos)
            {
                reading.stop = STOP_EMPTY_LINE;
                reading.stopLine = number;
            }
            return reading;
        }
        // The header is matched exactly and skipped wherever it stands, so it is never read as a
        // value.
        if (line == HeaderLine())
        {
            reading.hasHeader = true;
            continue;
        }
        const wxArrayString fields = wxStringTokenize(line, ";", wxTOKEN_RET_EMPTY);
        // Only the second field is read; the date is ignored. A line without ";" has one field, so
        // its value text is empty and goes to ReadProjectNumber that way.
        wxString valueText = fields.GetCount() > 1 ? fields[1] : wxString();
        // Every quote in the field is removed, not only the enclosing pair.
        valueText.Replace("\"", wxString());
        double value = 0;
        const GridCellText::NumberFault fault = GridCellText::ReadProjectNumber(valueText, &value);
        if (fault != GridCellText::NUMBER_OK)
        {
            // Any fault other than a too-large number is reported as not a number.
            reading.stop = fault == GridCellText::NUMBER_TOO_LARGE ? STOP_TOO_LARGE : STOP_NOT_A_NUMBER;
            reading.stopLine = number;
            reading.stopText = valueText;
            return reading;
        }
        reading.values.push_back(value);
    }
    return reading;
}

wxString CValuesCsv::TooLargeReason()
{
    return wxString::Format(_("The file is larger than %d MB, the most a data file of %d values takes."),
                            static_cast<int>(kMaxFileBytes / (1024 * 1024)),
                            static_cast<int>(ProjectLimits::kMaxValues));
}

bool CValuesCsv::ReadText(const wxString& path, wxString* text, CRegularFile::Failure* failure, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    // A failure is told by the caller, once, with the system's reason.
    wxLogNull quiet;
    wxFile file;
    CRegularFile::Failure opening;
    // Passes on the opening failure; once Open has succeeded (kind REGULAR), a later failure is
    // reported as the file's last system error instead.
    const auto fail = [&file, &opening, failure]() {
        if (failure)
        {
            *failure = opening;
            // Opened, then not read.
            if (failure->kind == CRegularFile::REGULAR)
                *failure = {CRegularFile::SYSTEM_ERROR, file.GetLastError()};
        }
        return false;
    };
    if (!CRegularFile::Open(path, file, opening))
        return fail();
    const wxFileOffset length = file.Length();
    if (length < 0)
        return fail();
    // No failure is set here; the caller tells this case apart through tooLarge.
    if (length > kMaxFileBytes)
    {
        if (tooLarge)
            *tooLarge = true;
        return false;
    }
    wxCharBuffer bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), static_cast<size_t>(length)) != length)
        return fail();
    // An empty file gives empty text at once, without decoding zero bytes.
    if (length == 0)
    {
        text->clear();
        return true;
    }
    wxConvAuto automatic;
    *text = wxString(bytes.data(), automatic, static_cast<size_t>(length));
    return true;
}
