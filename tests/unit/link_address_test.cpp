// Which addresses the links may hand to the desktop, and in what form.
#include <gtest/gtest.h>

#include "app/maker.h"
#include "platform/shell.h"

using platform::openableAddress;

namespace {

bool safeArgument(const QString& s)
{
    if (s.isEmpty() || s.startsWith(u'-'))
        return false;
    for (QChar c : s)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

} // namespace

TEST(LinkAddress, TheMakersAddressesPassUnchanged)
{
    EXPECT_EQ(openableAddress(maker::HomePage.toString()), maker::HomePage.toString());
    EXPECT_EQ(openableAddress(maker::feedbackMailto()), maker::feedbackMailto());
    EXPECT_EQ(maker::feedbackMailto(), QStringLiteral("mailto:feedback@vorlin.invalid"));
}

TEST(LinkAddress, WebAndMailAddressesAreAccepted)
{
    EXPECT_EQ(openableAddress(QStringLiteral("http://example.invalid/a/b?c=d&e=f#g")),
              QStringLiteral("http://example.invalid/a/b?c=d&e=f#g"));
    EXPECT_EQ(openableAddress(QStringLiteral("mailto:a@b.invalid?subject=hi")),
              QStringLiteral("mailto:a@b.invalid?subject=hi"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(openableAddress(QStringLiteral("HTTPS://Vorlin.invalid/")).startsWith(u"https://"));
}

TEST(LinkAddress, NonAsciiTextIsPercentEncoded)
{
    EXPECT_EQ(openableAddress(QStringLiteral("https://vorlin.invalid/关于")),
              QStringLiteral("https://vorlin.invalid/%E5%85%B3%E4%BA%8E"));
}

TEST(LinkAddress, OtherSchemesOptionsAndBrokenAddressesAreRefused)
{
    const char* refused[] = {
        "",
        "--help",
        "-e https://vorlin.invalid/",
        "vorlin.invalid",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://vorlin.invalid/",
        "smb://vorlin.invalid/share",
        "https:///no-host",
        "mailto:",
        "https://vorlin.invalid/ --new-window",
        "https://vorlin.invalid/\n--version",
        "https://vorlin.invalid/\t",
    };
    for (const char* text : refused)
        EXPECT_TRUE(openableAddress(QString::fromUtf8(text)).isEmpty()) << text;
}

TEST(LinkAddress, WhateverIsAcceptedIsOneHarmlessArgument)
{
    const char* tricky[] = {
        "https://vorlin.invalid/?q=$(touch /tmp/owned)",
        "https://vorlin.invalid/`id`",
        "https://vorlin.invalid/a;rm -rf ~",
        "https://vorlin.invalid/a|b&c>d<e",
        "mailto:x@y.invalid?body=\"quoted\" 'single'",
        "https://vorlin.invalid/\x7f",
        " https://vorlin.invalid/",
        "https://vorlin.invalid/ ",
        "http://[::1]/",
        "https://user:pass@vorlin.invalid:8443/",
    };
    for (const char* text : tricky) {
        const QString out = openableAddress(QString::fromUtf8(text));
        if (!out.isEmpty()) {
            EXPECT_TRUE(safeArgument(out)) << text << " -> " << out.toStdString();
            EXPECT_TRUE(out.startsWith(u"http://") || out.startsWith(u"https://") || out.startsWith(u"mailto:"))
                << out.toStdString();
        }
    }
}
