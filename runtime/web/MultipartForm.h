#pragma once
// A multipart/form-data body (RFC 7578): text fields and file parts, encoded byte for byte.
#include <string>
#include <vector>

#include "runtime/web/WebTypes.h"

namespace runtime {

class MultipartForm {
public:
    // A fresh random boundary of 40 letters and digits.
    MultipartForm();
    // A fixed boundary, for callers that must control the exact bytes.
    explicit MultipartForm(std::string boundary);

    void addField(std::string name, std::string value);
    void addFile(std::string name, std::string fileName, std::string contentType, Bytes data);

    const std::string& boundary() const { return boundary_; }
    // "multipart/form-data; boundary=..." for the request's Content-Type header.
    std::string contentType() const;
    Bytes encode() const;

    static std::string randomBoundary(std::size_t length = 40);

private:
    struct Part {
        std::string name;
        std::string fileName;  // empty for a text field
        std::string contentType;
        Bytes data;
        bool isFile = false;
    };
    std::string boundary_;
    std::vector<Part> parts_;
};

}  // namespace runtime
