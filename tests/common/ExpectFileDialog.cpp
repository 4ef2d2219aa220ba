/*
 * Answers a file dialog under wxTEST_DIALOG by putting in the expected path and, for an OK answer,
 * waiting until the chooser reports it.
 */
#include "ExpectFileDialog.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

ExpectFileDialog::ExpectFileDialog(const wxString& path, int answer) : m_path(path), m_answer(answer)
{
}

bool ExpectFileDialog::Hold(wxFileDialog* dialog, const wxString& path)
{
    dialog->SetPath(path);
    // The chooser takes the folder in the background.
    if (testsupport::WaitFor([&] { return dialog->GetPath() == path; }))
        return true;
    ADD_FAILURE() << "the file dialog cannot hold " << path << "; it holds \"" << dialog->GetPath() << "\"";
    return false;
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dialog) const
{
    // Only an OK answer must hold the path; for any other answer it is set without waiting or
    // failing the test.
    if (m_answer == wxID_OK)
        Hold(dialog, m_path);
    else
        dialog->SetPath(m_path);
    return m_answer;
}
