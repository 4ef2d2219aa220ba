#ifndef VANDELOR_CLIPBOARDANSWER_H
#define VANDELOR_CLIPBOARDANSWER_H

#include "TestSupport.h"

// A grid page learns whether it may offer Paste when the clipboard answers,
// some events later: these wait for that answer while pumping events.
namespace testsupport
{
template <class Page>
bool ClipboardAnswered(const Page* page)
{
    return WaitFor([page] { return !page->m_clipboardText.Waiting(); }, 10000);
}

// Asks again, as entering the page does, and waits for the answer.
template <class Page>
bool AskClipboard(Page* page)
{
    page->UpdatePasteState();
    return ClipboardAnswered(page);
}
}

#endif
