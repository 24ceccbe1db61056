/*
 * Checks the exact bytes a form encodes to, then two properties that keep such a body parseable:
 * names cannot end their header line, and default boundaries are well formed and do not repeat. A
 * fixed boundary makes the output predictable where whole strings are compared; the forms are
 * local to their tests.
 */
#include "runtime/web/MultipartForm.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string text(const runtime::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(MultipartForm, EncodesFieldsAndFilePartsByteForByte) {
    runtime::MultipartForm form("BOUNDARY");
    form.addField("name", "value");
    form.addFile("uploadfile", "crash_file.log.gz", "application/octet-stream", {0x1f, 0x8b, 0x00, '\r', '\n'});
    // An empty file name leaves out the filename parameter, and an empty type falls back to
    // application/octet-stream.
    form.addFile("blob", "", "", {'x'});
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=BOUNDARY");
    // The zero is appended separately because a literal passed to std::string ends at its first
    // zero byte. Of the two CR LF pairs after it, the first is file data and the second closes the
    // part.
    EXPECT_EQ(text(form.encode()),
              std::string("--BOUNDARY\r\n"
                          "Content-Disposition: form-data; name=\"name\"\r\n"
                          "\r\n"
                          "value\r\n"
                          "--BOUNDARY\r\n"
                          "Content-Disposition: form-data; name=\"uploadfile\"; filename=\"crash_file.log.gz\"\r\n"
                          "Content-Type: application/octet-stream\r\n"
                          "\r\n"
                          "\x1f\x8b") +
                  std::string(1, '\0') +
                  "\r\n\r\n"
                  "--BOUNDARY\r\n"
                  "Content-Disposition: form-data; name=\"blob\"\r\n"
                  "Content-Type: application/octet-stream\r\n"
                  "\r\n"
                  "x\r\n"
                  "--BOUNDARY--\r\n");
}

TEST(MultipartForm, NamesCannotBreakOutOfTheirHeader) {
    runtime::MultipartForm form("B");
    form.addFile("a\"b", "evil\"\r\nX-Injected: 1.txt", "text/plain", {'1'});
    const std::string body = text(form.encode());
    EXPECT_EQ(body.find("\nX-Injected"), std::string::npos);
    // A quote becomes %22, CR %0D and LF %0A; the colon and space stay, since they cannot end the
    // quoted value.
    EXPECT_NE(body.find("name=\"a%22b\"; filename=\"evil%22%0D%0AX-Injected: 1.txt\""), std::string::npos);
}

TEST(MultipartForm, BoundariesAreFortyLettersOrDigitsAndFreshEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const runtime::MultipartForm form;
        ASSERT_EQ(form.boundary().size(), 40u);
        for (char c : form.boundary()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
        seen.insert(form.boundary());
    }
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
