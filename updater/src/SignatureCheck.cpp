#include "SignatureCheck.h"

#include <cstring>
#include <string>
#include <sodium.h>

const char* CSignatureCheck::DefaultPublicKey()
{
    return "6619477f405c5d09ce4b14ae2f5cc3232e96bf872ae08a8b061ca63924818950";
}

CSignatureCheck::CSignatureCheck(const wxString& publicKeyHex) : m_hasKey(false)
{
    std::memset(m_publicKey, 0, sizeof m_publicKey);
    if (sodium_init() < 0)
        return;
    const std::string hex = publicKeyHex.Strip(wxString::both).ToStdString();
    size_t length = 0;
    const char* end = nullptr;
    m_hasKey = sodium_hex2bin(m_publicKey, sizeof m_publicKey, hex.c_str(), hex.size(), nullptr,
                              &length, &end) == 0 &&
               length == sizeof m_publicKey && end == hex.c_str() + hex.size();
}

bool CSignatureCheck::Verify(const wxMemoryBuffer& content, const wxMemoryBuffer& signature) const
{
    if (!m_hasKey || signature.GetDataLen() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(static_cast<const unsigned char*>(signature.GetData()),
                                       static_cast<const unsigned char*>(content.GetData()),
                                       content.GetDataLen(), m_publicKey) == 0;
}
