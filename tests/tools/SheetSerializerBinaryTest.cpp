#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "tests/support/TempDataDir.h"
#include "tools/NrbfGraph.h"
#include "tools/SheetDataExample.h"
#include "tools/SheetSerializer.h"

using namespace KivCore;

namespace {

// The stream is built here from its records as [MS-NRBF] lays them out, field
// by field, so the test reads as the decoded record list.
struct Bytes {
    std::string b;
    Bytes& U8(uint8_t v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> bytes) {
        for (uint8_t v : bytes) U8(v);
        return *this;
    }
    // LengthPrefixedString: the length in 7-bit groups, low first, the high
    // bit set on every group but the last (144 is 0x90 0x01), then the UTF-8.
    Bytes& Str(const std::string& s) {
        EXPECT_LT(s.size(), 16384u);
        if (s.size() < 128)
            U8(static_cast<uint8_t>(s.size()));
        else
            U8(static_cast<uint8_t>(0x80 | (s.size() & 0x7F))).U8(static_cast<uint8_t>(s.size() >> 7));
        b += s;
        return *this;
    }
};

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        out += digits[c >> 4];
        out += digits[c & 15];
        out += (i % 16 == 15) ? '\n' : ' ';
    }
    return out;
}

const std::string kLibrary = "Pegfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kContent = "KivCore.Common.SheetReader.SheetContent";
const std::string kRow = "KivCore.Common.SheetReader.SheetExamplePage";
const std::string kList = "System.Collections.Generic.List`1[[" + kRow + ", " + kLibrary + "]]";

}  // namespace

TEST(SheetSerializerBinaryTest, ASmallContentObjectIsTheRecordListDecodedByHand) {
    // One row in the first page, none in the second.
    SheetContent content;
    ASSERT_TRUE(engine::FromJsonText(R"({"examplePageList":[{"stringExample":"a","intExample":3,)"
                                     R"("floatExample":1.5,"boolExample":true}],"examplePageList2":[]})",
                                     content));
    Bytes expected;
    // SerializationHeaderRecord: root object 1, header -1, version 1.0.
    expected.U8(0).I32(1).I32(-1).I32(1).I32(0);
    // BinaryLibrary 2: the game's code.
    expected.U8(12).I32(2).Str(kLibrary);
    // ClassWithMembersAndTypes, object 1: SheetContent, two members, both
    // SystemClass (3) lists, from library 2.
    expected.U8(5).I32(1).Str(kContent).I32(2).Str("examplePageList").Str("examplePageList2");
    expected.Raw({3, 3}).Str(kList).Str(kList).I32(2);
    // ... its values: MemberReference 3 and MemberReference 4.
    expected.U8(9).I32(3).U8(9).I32(4);
    // SystemClassWithMembersAndTypes, object 3: the first list, members _items
    // (Class "…SheetExamplePage[]" of library 2), _size and _version (Int32, 8).
    expected.U8(4).I32(3).Str(kList).I32(3).Str("_items").Str("_size").Str("_version");
    expected.Raw({4, 0, 0}).Str(kRow + "[]").I32(2).Raw({8, 8});
    // ... its values: items array 5, one item, one change.
    expected.U8(9).I32(5).I32(1).I32(1);
    // ClassWithId, object 4 with the member list of object 3: the second list,
    // items array 6, empty, never changed.
    expected.U8(1).I32(4).I32(3).U8(9).I32(6).I32(0).I32(0);
    // BinaryArray, object 5: Single (0), rank 1, length 4 (a list's first
    // capacity), items of Class SheetExamplePage from library 2.
    expected.U8(7).I32(5).U8(0).I32(1).I32(4).U8(4).Str(kRow).I32(2);
    // ... MemberReference 7, then ObjectNullMultiple256 for the 3 free places.
    expected.U8(9).I32(7).U8(13).U8(3);
    // BinaryArray, object 6: the empty items of the second list.
    expected.U8(7).I32(6).U8(0).I32(1).I32(0).U8(4).Str(kRow).I32(2);
    // ClassWithMembersAndTypes, object 7: the row; String (1), then Int32 (8),
    // Single (11) and Boolean (1) primitives (0); library 2.
    expected.U8(5).I32(7).Str(kRow).I32(4).Str("stringExample").Str("intExample").Str("floatExample");
    expected.Str("boolExample").Raw({1, 0, 0, 0}).Raw({8, 11, 1}).I32(2);
    // ... its values: BinaryObjectString 8 "a", 3, 1.5f (0x3FC00000), true.
    expected.U8(6).I32(8).Str("a").I32(3).Raw({0x00, 0x00, 0xC0, 0x3F}).U8(1);
    // MessageEnd.
    expected.U8(11);

    std::string written = NrbfGraph::Write(content);
    EXPECT_EQ(Hex(written), Hex(expected.b));

    // The serializer writes the same bytes to its file.
    testsupport::TempDataDir dir;
    SheetSerializerBinary(content, dir.File("out/SheetDataExample.bytes")).Run().get();
    EXPECT_EQ(engine::Files::Read(dir.File("out/SheetDataExample.bytes")).contents, expected.b);
}

TEST(SheetSerializerBinaryTest, LaterRowsPointBackToTheFirstRowsMemberList) {
    SheetContent content;
    ASSERT_TRUE(engine::FromJsonText(R"({"examplePageList":[{"stringExample":"x"},{"stringExample":"y"}],)"
                                     R"("examplePageList2":[]})",
                                     content));
    std::string written = NrbfGraph::Write(content);
    // Rows 7 and 8; the second is ClassWithId (1) with the first row's member
    // list, and its string (object 10) follows the first row's (9).
    Bytes second;
    second.U8(1).I32(8).I32(7).U8(6).I32(10).Str("y");
    EXPECT_NE(written.find(second.b), std::string::npos) << Hex(written);
    size_t first = written.find("stringExample");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(written.find("stringExample", first + 1), std::string::npos) << "member names are given once";
    EXPECT_EQ(NrbfGraph::ListCapacity(0), 0);
    EXPECT_EQ(NrbfGraph::ListCapacity(4), 4);
    EXPECT_EQ(NrbfGraph::ListCapacity(5), 8);
    EXPECT_EQ(written.back(), '\x0b');
}
