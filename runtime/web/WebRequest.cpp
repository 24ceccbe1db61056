/*
 * Builds filled-in request options for the common GET, POST and form cases; the string and form
 * variants end in the byte-body POST, and nothing is sent here.
 */
#include "runtime/web/WebRequest.h"

namespace runtime {

WebRequestOptions WebRequestOptions::get(std::string url) {
    WebRequestOptions options;
    options.url = std::move(url);
    return options;
}

WebRequestOptions WebRequestOptions::post(std::string url, Bytes body, std::string contentType) {
    WebRequestOptions options;
    options.method = "POST";
    options.url = std::move(url);
    options.body = std::move(body);
    // An empty content type adds no header at all, rather than one with an empty value.
    if (!contentType.empty()) options.headers.emplace_back("Content-Type", std::move(contentType));
    return options;
}

WebRequestOptions WebRequestOptions::post(std::string url, const std::string& body, std::string contentType) {
    return post(std::move(url), Bytes(body.begin(), body.end()), std::move(contentType));
}

WebRequestOptions WebRequestOptions::postForm(std::string url, const MultipartForm& form) {
    return post(std::move(url), form.encode(), form.contentType());
}

}  // namespace runtime
