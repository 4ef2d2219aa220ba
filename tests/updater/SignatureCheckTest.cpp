// The detached Ed25519 signature check of program files.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "SignatureCheck.h"
#include "UpdaterTestSupport.h"

using updatertest::Bytes;

// One key signs the content. Each later call changes a single thing (the content, the signing key,
// the checking key, one bit or the length) and must be refused.
TEST(SignatureCheck, AcceptsOnlyTheSignerAndTheUnchangedContent)
{
    const updatertest::SigningKey key;
    const updatertest::SigningKey otherKey;
    const wxMemoryBuffer content = Bytes("program bytes");
    // Sign binds the target name and the date string as well as the content.
    const wxMemoryBuffer signature = key.Sign("vandelor", "20240301", content);
    // The public key is passed as hex text, and HasKey confirms that it decoded.
    const CSignatureCheck check(key.PublicKeyHex());
    ASSERT_TRUE(check.HasKey());

    EXPECT_TRUE(check.Verify("vandelor", "20240301", content, signature));
    EXPECT_FALSE(check.Verify("vandelor", "20240301", Bytes("program bytez"), signature));
    EXPECT_FALSE(check.Verify("vandelor", "20240301", content, otherKey.Sign("vandelor", "20240301", content)));
    // The other key's public half refuses a signature that this key made.
    EXPECT_FALSE(CSignatureCheck(otherKey.PublicKeyHex()).Verify("vandelor", "20240301", content, signature));

    wxMemoryBuffer flipped;
    flipped.AppendData(signature.GetData(), signature.GetDataLen());
    // Flipping the lowest bit of byte 5 keeps the length the same but changes the signature.
    static_cast<unsigned char*>(flipped.GetData())[5] ^= 1;
    EXPECT_FALSE(check.Verify("vandelor", "20240301", content, flipped));

    wxMemoryBuffer shortened;
    // A signature one byte short must be refused, and so must an empty one.
    shortened.AppendData(signature.GetData(), signature.GetDataLen() - 1);
    EXPECT_FALSE(check.Verify("vandelor", "20240301", content, shortened));
    EXPECT_FALSE(check.Verify("vandelor", "20240301", content, wxMemoryBuffer()));
}

// A signed file served under another name, or as another version, is refused.
TEST(SignatureCheck, TheSignatureCoversTheTargetNameAndTheDate)
{
    const updatertest::SigningKey key;
    const CSignatureCheck check(key.PublicKeyBase64());
    const wxMemoryBuffer content = Bytes("library bytes");
    const wxMemoryBuffer signature = key.Sign("lib/libqmChart.so", "20240301", content);
    EXPECT_TRUE(check.Verify("lib/libqmChart.so", "20240301", content, signature));
    // The pairs change the folder, drop the folder, change the date, or move the date into the
    // name after a line break with an empty date; the last pair shows that the name and the date
    // are not bound as one newline-joined text.
    for (const auto& [target, date] : {std::pair<const char*, const char*>{"lib/libother.so", "20240301"},
                                       {"libqmChart.so", "20240301"},
                                       {"lib/libqmChart.so", "20230301"},
                                       {"lib/libqmChart.so\n20240301", ""}})
        EXPECT_FALSE(check.Verify(target, date, content, signature)) << target << " " << date;
}

TEST(SignatureCheck, AnOpenFileIsReadFromItsStart)
{
    const updatertest::SigningKey key;
    const CSignatureCheck check(key.PublicKeyHex());
    // The 200000 bytes are written and flushed, so the descriptor's position is at the end;
    // VerifyFile must still read from offset 0 for the right signature to pass.
    const wxMemoryBuffer content = Bytes(wxString('z', 200000));
    FILE* file = tmpfile();
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(content.GetDataLen(), fwrite(content.GetData(), 1, content.GetDataLen(), file));
    fflush(file);
    EXPECT_TRUE(check.VerifyFile("data.mo", "20240301", fileno(file), key.Sign("data.mo", "20240301", content)));
    // On the same descriptor, a signature over one "z" must fail, so the whole file is compared.
    EXPECT_FALSE(check.VerifyFile("data.mo", "20240301", fileno(file), key.Sign("data.mo", "20240301", Bytes("z"))));
    fclose(file);
}

TEST(SignatureCheck, KeysAreReadAsBase64OrHex)
{
    const updatertest::SigningKey key;
    const wxMemoryBuffer content = Bytes("x");
    const wxMemoryBuffer signature = key.Sign("x", "20240301", content);
    // Base64, lower-case and upper-case hex, and base64 with blanks around it must all decode to
    // the same key.
    for (const wxString& text : {key.PublicKeyBase64(), key.PublicKeyHex(), key.PublicKeyHex().Upper(),
                                 " " + key.PublicKeyBase64() + "\t"})
    {
        const CSignatureCheck check(text);
        EXPECT_TRUE(check.HasKey()) << text;
        EXPECT_TRUE(check.Verify("x", "20240301", content, signature)) << text;
    }
    // A 32-byte Ed25519 public key in base64 takes 44 characters, the last being one padding "=".
    EXPECT_EQ(44u, key.PublicKeyBase64().length());
}

TEST(SignatureCheck, AKeyThatDoesNotDecodeAcceptsNothing)
{
    const updatertest::SigningKey key;
    const wxMemoryBuffer content = Bytes("x");
    const wxString hex = key.PublicKeyHex();
    const wxString base64 = key.PublicKeyBase64();
    // The bad keys include non-hex digits, one byte too many, trailing junk, 63 hex digits, extra
    // base64 characters or padding, "!" in place of padding, a cut key, a leading dash and two
    // keys on two lines.
    for (const wxString& badKey :
         {wxString(), wxString("abc"), "zz" + hex.Mid(2), hex + "00", hex + "zz", hex + " x", hex + "=",
          hex.Left(63), base64 + "A", base64 + "=", base64 + "x", base64.Left(43) + "!", base64.Left(40),
          "-" + base64, hex + "\n" + hex})
    {
        const CSignatureCheck check(badKey);
        EXPECT_FALSE(check.HasKey()) << badKey;
        // A key that fails to decode makes every check fail, even for a correct signature from the
        // real key.
        EXPECT_FALSE(check.Verify("x", "20240301", content, key.Sign("x", "20240301", content))) << badKey;
    }
    // The built-in default key must decode.
    EXPECT_TRUE(CSignatureCheck(CSignatureCheck::DefaultPublicKey()).HasKey());
}
