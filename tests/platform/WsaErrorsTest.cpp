/*
 * Checks that Winsock error codes get a readable text and that errno values are translated to
 * those codes.
 */
#include "WsaErrors.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(WsaErrors, TextsStartWithTheCodesNameOrItsNumber)
{
    struct Case
    {
        int code;
        const char* start;
    };
    for (const Case& c : {Case{10061, "WSAECONNREFUSED: "}, Case{10035, "WSAEWOULDBLOCK: "},
                          Case{10057, "WSAENOTCONN: "}, Case{997, "WSA_IO_PENDING: "},
                          Case{11001, "WSAHOST_NOT_FOUND: "}, Case{10067, "WSAEPROCLIM: "}, Case{1234, "Code 1234: "}})
    {
        std::string text = WsaErrors::GetWsaErrorText(c.code);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
        EXPECT_NE(text.back(), ' ');
    }
    EXPECT_EQ(WsaErrors::GetWsaErrorText(10101), "WSAEDISCON: Windows has no explanation for this error");
}

TEST(WsaErrors, ErrnoValuesMapToTheirCodes)
{
    EXPECT_EQ(WsaErrors::FromErrno(ECONNREFUSED), 10061);
    EXPECT_EQ(WsaErrors::FromErrno(ENOTCONN), 10057);
    EXPECT_EQ(WsaErrors::FromErrno(EWOULDBLOCK), 10035);
    EXPECT_EQ(WsaErrors::FromErrno(ECONNRESET), 10054);
    // A broken pipe and a reset connection share one code, so the mapping cannot be reversed.
    EXPECT_EQ(WsaErrors::FromErrno(EPIPE), 10054);
}
