#include "ExpectFileDialog.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

ExpectFileDialog::ExpectFileDialog(const wxString& path, int answer) : m_path(path), m_answer(answer)
{
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dialog) const
{
    dialog->SetPath(m_path);
    // The chooser takes the folder in the background.
    if (m_answer == wxID_OK && !testsupport::WaitFor([&] { return dialog->GetPath() == m_path; }))
        ADD_FAILURE() << "the file dialog cannot hold " << m_path << "; it holds \"" << dialog->GetPath() << "\"";
    return m_answer;
}
