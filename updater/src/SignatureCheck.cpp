/*
 * Checks detached Ed25519ph signatures with libsodium's multi-part API. The signed message is the
 * header from SignedHeader followed by the content. That content is fed either from memory or by
 * pread from a descriptor. The constructor decodes the key as hex or base64. When neither decoding
 * accepts the whole text, or libsodium fails to initialise, m_hasKey stays false with a zeroed
 * key, and both Verify calls then return false.
 */
#include "SignatureCheck.h"

#include <cerrno>
#include <cstring>
#include <sodium.h>
#include <unistd.h>

namespace
{
// Leads every signed message, so only signatures made over this exact prefix verify here.
const char* const kSignatureDomain = "Vandelor update signature 1\n";

class VerifyState
{
public:
    // The header goes into the hash state first, so the content bytes added later follow it. Each
    // state serves one verification, since final_verify consumes it.
    VerifyState(const wxString& target, const wxString& date)
    {
        crypto_sign_init(&m_state);
        const std::string header = CSignatureCheck::SignedHeader(target, date);
        Add(header.data(), header.size());
    }
    void Add(const void* data, size_t size)
    {
        crypto_sign_update(&m_state, static_cast<const unsigned char*>(data), size);
    }
    bool Matches(const wxMemoryBuffer& signature, const unsigned char* publicKey)
    {
        // A signature of any other length is refused before libsodium reads its fixed-size
        // signature from the buffer.
        if (signature.GetDataLen() != crypto_sign_BYTES)
            return false;
        auto* bytes = static_cast<unsigned char*>(const_cast<void*>(signature.GetData()));
        return crypto_sign_final_verify(&m_state, bytes, publicKey) == 0;
    }

private:
    crypto_sign_state m_state;
};
}

const char* CSignatureCheck::DefaultPublicKey()
{
    return "ZhlHf0BcXQnOSxSuL1zDIy6Wv4cq4IqLBhymOSSBiVA=";
}

CSignatureCheck::CSignatureCheck(const wxString& publicKey) : m_hasKey(false)
{
    std::memset(m_publicKey, 0, sizeof m_publicKey);
    // If libsodium cannot initialise, m_hasKey stays false and every verification fails.
    if (sodium_init() < 0)
        return;
    const std::string text = publicKey.Strip(wxString::both).ToStdString();
    // Hex is tried first: text that is not exactly 64 hex digits falls through to base64. A failed
    // attempt may leave partial bytes in m_publicKey, which is why the key is zeroed again below.
    m_hasKey = DecodeHex(text) || DecodeBase64(text);
    if (!m_hasKey)
        std::memset(m_publicKey, 0, sizeof m_publicKey);
}

bool CSignatureCheck::DecodeHex(const std::string& text)
{
    size_t length = 0;
    const char* end = nullptr;
    // The length is checked before decoding, and the end pointer must reach the end of the text.
    // With no characters to ignore, any separator or trailing character refuses the key.
    return text.size() == 2 * sizeof m_publicKey &&
           sodium_hex2bin(m_publicKey, sizeof m_publicKey, text.c_str(), text.size(), nullptr, &length,
                          &end) == 0 &&
           length == sizeof m_publicKey && end == text.c_str() + text.size();
}

bool CSignatureCheck::DecodeBase64(const std::string& text)
{
    size_t length = 0;
    const char* end = nullptr;
    // The original base64 alphabet with padding; the whole text must be consumed and give exactly
    // the key's size.
    return sodium_base642bin(m_publicKey, sizeof m_publicKey, text.c_str(), text.size(), nullptr,
                             &length, &end, sodium_base64_VARIANT_ORIGINAL) == 0 &&
           length == sizeof m_publicKey && end == text.c_str() + text.size();
}

std::string CSignatureCheck::SignedHeader(const wxString& target, const wxString& date)
{
    // For a target "doc/a.txt" and a date text D, the header is the domain line, then "doc/a.txt"
    // and a newline, then D and a newline. A different name or date therefore changes the signed
    // message.
    return std::string(kSignatureDomain) + std::string(target.utf8_str()) + "\n" +
           std::string(date.utf8_str()) + "\n";
}

bool CSignatureCheck::Verify(const wxString& target, const wxString& date, const wxMemoryBuffer& content,
                             const wxMemoryBuffer& signature) const
{
    if (!m_hasKey)
        return false;
    VerifyState state(target, date);
    state.Add(content.GetData(), content.GetDataLen());
    return state.Matches(signature, m_publicKey);
}

bool CSignatureCheck::VerifyFile(const wxString& target, const wxString& date, int fd,
                                 const wxMemoryBuffer& signature) const
{
    if (!m_hasKey)
        return false;
    VerifyState state(target, date);
    char chunk[65536];
    // pread reads from explicit offsets starting at 0, so the descriptor's own file position, left
    // wherever the writer put it, does not matter. EINTR is retried, any other error fails, and 0
    // marks the end.
    for (off_t offset = 0;;)
    {
        const ssize_t got = pread(fd, chunk, sizeof chunk, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        state.Add(chunk, static_cast<size_t>(got));
        offset += got;
    }
    return state.Matches(signature, m_publicKey);
}
