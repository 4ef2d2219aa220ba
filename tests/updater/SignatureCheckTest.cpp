// The detached Ed25519 signature check of program files.
#include <gtest/gtest.h>

#include "SignatureCheck.h"
#include "UpdaterTestSupport.h"

using updatertest::Bytes;

TEST(SignatureCheck, AcceptsOnlyTheSignerAndTheUnchangedContent)
{
    const updatertest::SigningKey key;
    const updatertest::SigningKey otherKey;
    const wxMemoryBuffer content = Bytes("program bytes");
    const wxMemoryBuffer signature = key.Sign(content);
    const CSignatureCheck check(key.PublicKeyHex());
    ASSERT_TRUE(check.HasKey());

    EXPECT_TRUE(check.Verify(content, signature));
    EXPECT_FALSE(check.Verify(Bytes("program bytez"), signature));
    EXPECT_FALSE(check.Verify(content, otherKey.Sign(content)));
    EXPECT_FALSE(CSignatureCheck(otherKey.PublicKeyHex()).Verify(content, signature));

    wxMemoryBuffer flipped;
    flipped.AppendData(signature.GetData(), signature.GetDataLen());
    static_cast<unsigned char*>(flipped.GetData())[5] ^= 1;
    EXPECT_FALSE(check.Verify(content, flipped));

    wxMemoryBuffer shortened;
    shortened.AppendData(signature.GetData(), signature.GetDataLen() - 1);
    EXPECT_FALSE(check.Verify(content, shortened));
    EXPECT_FALSE(check.Verify(content, wxMemoryBuffer()));
}

TEST(SignatureCheck, AKeyThatDoesNotDecodeAcceptsNothing)
{
    const updatertest::SigningKey key;
    const wxMemoryBuffer content = Bytes("x");
    for (const char* badKey : {"", "abc", "zz19477f405c5d09ce4b14ae2f5cc3232e96bf872ae08a8b061ca63924818950",
                               "6619477f405c5d09ce4b14ae2f5cc3232e96bf872ae08a8b061ca6392481895000"})
    {
        const CSignatureCheck check(badKey);
        EXPECT_FALSE(check.HasKey()) << badKey;
        EXPECT_FALSE(check.Verify(content, key.Sign(content))) << badKey;
    }
    EXPECT_TRUE(CSignatureCheck(CSignatureCheck::DefaultPublicKey()).HasKey());
}
