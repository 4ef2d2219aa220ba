#ifndef UPDATER_SIGNATURECHECK_H
#define UPDATER_SIGNATURECHECK_H

#include <string>
#include <wx/buffer.h>
#include <wx/string.h>

// Stands in for the platform's code-signature check of program files: a
// detached Ed25519ph signature (libsodium), fetched beside the file, checked
// against the publisher's public key from the settings. The signed message is
// a fixed header naming the target and the list date, then the file's bytes,
// so a signed file cannot be served under another name or another date.
class CSignatureCheck
{
public:
    // publicKey: base64 (44 characters) or 64 hex digits; a key that does not
    // decode, or is followed by anything else, accepts nothing.
    explicit CSignatureCheck(const wxString& publicKey);

    bool HasKey() const { return m_hasKey; }

    // target: the name as listed, separators as '/'; date: the list's "%Y%m%d".
    static std::string SignedHeader(const wxString& target, const wxString& date);

    bool Verify(const wxString& target, const wxString& date, const wxMemoryBuffer& content,
                const wxMemoryBuffer& signature) const;
    // The content is read from an open file, from its start.
    bool VerifyFile(const wxString& target, const wxString& date, int fd,
                    const wxMemoryBuffer& signature) const;

    // The publisher's key built into the program; the settings may replace it.
    static const char* DefaultPublicKey();

private:
    bool DecodeHex(const std::string& text);
    bool DecodeBase64(const std::string& text);

    unsigned char m_publicKey[32];
    bool m_hasKey;
};

#endif
