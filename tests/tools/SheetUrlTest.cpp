/*
 * Pins the addresses SheetUrl builds for a page export and the service addresses it accepts.
 * Formatting is compared as whole strings, with plain values and with values full of reserved
 * characters, and rejected service addresses are compared by their exact error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/SheetUrl.h"

using namespace KivCore;

// The document ID holds the four unreserved marks "-", "_", "." and "~", which must come through
// unescaped.
TEST(SheetUrlTest, FormatsThePageExportAddress) {
    EXPECT_EQ(SheetUrl::Format("https://sheets.example", "1AbC-d_e.f~", "ExamplePage"),
              "https://sheets.example/spreadsheets/d/1AbC-d_e.f~/gviz/tq?tqx=out:csv&sheet=ExamplePage");
}

// The service address ends in a slash here, yet the result has just one before "spreadsheets". A
// "/" in the ID becomes %2F, so "../../x" stays one path segment, and "é" is escaped as its two
// UTF-8 bytes, C3 and A9.
TEST(SheetUrlTest, OutsideValuesCannotChangePathOrQuery) {
    std::string url = SheetUrl::Format("https://sheets.example/", "../../x?y#z", "Page 1&tqx=out:html/é");
    EXPECT_EQ(url,
              "https://sheets.example/spreadsheets/d/..%2F..%2Fx%3Fy%23z/gviz/tq?tqx=out:csv&sheet="
              "Page%201%26tqx%3Dout%3Ahtml%2F%C3%A9");
}

TEST(SheetUrlTest, ServiceAddressMustBeABareHttpsHost) {
    struct Case {
        const char* address;
        const char* error;  // nullptr: accepted
    };
    for (const Case& c : {
             Case{"https://sheets.example:8443", nullptr},
             Case{"HTTPS://sheets.example", nullptr},
             Case{"http://sheets.example",
                  "Spreadsheet service address 'http://sheets.example' is not an https address"},
             Case{"file:///etc", "Spreadsheet service address 'file:///etc' is not an https address"},
             Case{"https://", "Spreadsheet service address 'https://' names no host"},
             Case{"https://a.example/path",
                  "Spreadsheet service address 'https://a.example/path' must be a bare host, like "
                  "https://example.com"},
             Case{"https://user@a.example",
                  "Spreadsheet service address 'https://user@a.example' must be a bare host, like "
                  "https://example.com"},
         }) {
        if (!c.error) {
            EXPECT_NO_THROW(SheetUrl::CheckServiceAddress(c.address)) << c.address;
            continue;
        }
        // Only std::invalid_argument is caught, so an exception of another type also fails the
        // test.
        try {
            SheetUrl::CheckServiceAddress(c.address);
            ADD_FAILURE() << "accepted " << c.address;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}
