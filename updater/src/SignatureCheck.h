#ifndef UPDATER_SIGNATURECHECK_H
#define UPDATER_SIGNATURECHECK_H

#include <wx/buffer.h>
#include <wx/string.h>

// Stands in for the platform's code-signature check of program files: a
// detached Ed25519 signature (libsodium), fetched beside the file, checked
// against the publisher's public key from the settings.
class CSignatureCheck
{
public:
    // publicKeyHex: 64 hex digits; a key that does not decode accepts nothing.
    explicit CSignatureCheck(const wxString& publicKeyHex);

    bool HasKey() const { return m_hasKey; }
    bool Verify(const wxMemoryBuffer& content, const wxMemoryBuffer& signature) const;

    // The publisher's key built into the program; the settings may replace it.
    static const char* DefaultPublicKey();

private:
    unsigned char m_publicKey[32];
    bool m_hasKey;
};

#endif
