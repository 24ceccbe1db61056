/*
 * Collects form parts in the order they are added and writes them out between boundary lines. The
 * boundary is set at construction, so the header value from contentType and the bytes from encode
 * agree. Encoding leaves the form unchanged and can be repeated.
 */
#include "runtime/web/MultipartForm.h"

#include <random>

namespace runtime {
namespace {

void append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Quotes and line breaks inside a parameter value would end the header early; percent-encode
// them the way browsers do.
std::string quoteParameter(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
            case '"': out += "%22"; break;
            case '\r': out += "%0D"; break;
            case '\n': out += "%0A"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace

MultipartForm::MultipartForm() : boundary_(randomBoundary()) {}

MultipartForm::MultipartForm(std::string boundary) : boundary_(std::move(boundary)) {}

std::string MultipartForm::randomBoundary(std::size_t length) {
    static constexpr std::string_view alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // One generator per thread, seeded on first use, needs no lock.
    thread_local std::mt19937 generator{std::random_device{}()};
    // Both ends are included, so the top index is 61 for the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string out(length, '0');
    for (char& c : out) c = alphabet[pick(generator)];
    return out;
}

void MultipartForm::addField(std::string name, std::string value) {
    parts_.push_back(Part{std::move(name), {}, {}, Bytes(value.begin(), value.end()), false});
}

void MultipartForm::addFile(std::string name, std::string fileName, std::string contentType, Bytes data) {
    parts_.push_back(Part{std::move(name), std::move(fileName), std::move(contentType), std::move(data), true});
}

std::string MultipartForm::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

Bytes MultipartForm::encode() const {
    Bytes out;
    // The closing line takes the boundary plus 6 bytes: four dashes and a line break.
    std::size_t size = boundary_.size() + 8;
    for (const Part& part : parts_) {
        // An estimate: names that grow through escaping at worst cost another allocation.
        size += part.data.size() + part.name.size() + part.fileName.size() + part.contentType.size() +
                boundary_.size() + 128;
    }
    out.reserve(size);
    for (const Part& part : parts_) {
        append(out, "--" + boundary_ + "\r\n");
        std::string disposition = "Content-Disposition: form-data; name=" + quoteParameter(part.name);
        // A file without a name loses this parameter but still gets a Content-Type line.
        if (part.isFile && !part.fileName.empty()) disposition += "; filename=" + quoteParameter(part.fileName);
        append(out, disposition + "\r\n");
        if (part.isFile) {
            append(out, "Content-Type: " +
                            (part.contentType.empty() ? std::string("application/octet-stream") : part.contentType) +
                            "\r\n");
        }
        // The empty line ends the part's headers; the data follows unescaped.
        append(out, "\r\n");
        out.insert(out.end(), part.data.begin(), part.data.end());
        // This line break belongs to the next boundary line, not to the data.
        append(out, "\r\n");
    }
    append(out, "--" + boundary_ + "--\r\n");
    return out;
}

}  // namespace runtime
