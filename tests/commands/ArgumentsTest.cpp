/*
 * Tests how a command text is split into its address and arguments, and that a value written out
 * as text reads back unchanged.
 */
#include <gmock/gmock.h>

#include "platform/host/Commands.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ArgumentsTest, ReadsACommandText) {
    // B replaces the value of b but keeps its place and spelling, so names ignore case and the
    // last value wins. The empty piece and the nameless "=lost" are dropped, and flag gets an
    // empty value. A value runs on past further equals signs. %41 becomes A, while the incomplete
    // %4 and the invalid %zz stay as they are.
    const CCommandAndArgs command("zqw:x?b=1&&flag&=lost&url=http://a/?k=%41%4&B=%zz");
    EXPECT_EQ(command.Uri(), "zqw:x");
    EXPECT_THAT(command.Arguments().Pairs(),
                ElementsAre(Pair("b", "%zz"), Pair("flag", ""), Pair("url", "http://a/?k=A%4")));
}

TEST(ArgumentsTest, AValueCannotAddAnArgumentOnItsWayThroughText) {
    CArguments arguments;
    // The value holds a separator, an equals sign and a ready-made escape. Unless all are escaped
    // on writing, New would become an argument of its own or %26 would turn into an ampersand.
    arguments.PutString("Name", "A&New=Y #%26");
    EXPECT_THAT(CArguments(arguments.ToString()).Pairs(), ElementsAre(Pair("Name", "A&New=Y #%26")));
}

}  // namespace
