/*
 * Builds the content of web requests: forms, their encodings, and headers looked up by name. A
 * form collects fields, and adding a file switches it to multipart; `Post` then picks the encoding
 * and sets the content type that goes with it. Both encodings share one percent-encoder, which
 * differs only in the characters it keeps.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/net/http.h"
#include "engine/system/guid.h"

namespace engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// Touches ASCII letters only, whatever the locale, as header names need.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, ToLower, ToLower); }

bool IsUnreserved(char c) {
    return (ToLower(c) >= 'a' && ToLower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

template <class Predicate>
std::string PercentEncode(std::string_view text, Predicate keep) {
    std::string encoded;
    for (const char c : text) {
        if (keep(c)) {
            encoded += c;
        } else {
            // Without the cast, a byte above 127 could be a negative number and print with a minus
            // sign. "é" in UTF-8 becomes "%C3%A9".
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

/// Keeps a text from ending its quotes or its line in the head of a multipart section.
std::string ForSectionHead(std::string_view text) {
    return PercentEncode(text, [](char c) { return c != '"' && c != '\r' && c != '\n'; });
}

std::string EncodeAsQuery(const HttpForm& form) {
    std::string body;
    for (const HttpForm::Field& field : form.fields) {
        // A field writes at least its "=", so the body is empty only before the first one. Two
        // fields give "a=1&b=2".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(field.name), UrlEncode(field.value));
    }
    return body;
}

// Values go in raw, so the boundary must not occur in any of them. A section ends with a line
// break, which the next "--" and boundary rely on.
std::string EncodeAsMultipart(const HttpForm& form, std::string_view boundary) {
    std::string body;
    for (const HttpForm::Field& field : form.fields) {
        body +=
            fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, ForSectionHead(field.name));
        if (field.fileName) body += fmt::format("; filename=\"{}\"", ForSectionHead(*field.fileName));
        body += fmt::format("\r\nContent-Type: {}\r\n\r\n{}\r\n", ForSectionHead(field.contentType), field.value);
    }
    // The two dashes after the boundary mark the end of the form.
    return body + fmt::format("--{}--\r\n", boundary);
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(headers, [&](const auto& header) { return SameName(header.first, name); });
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

std::string UrlEncode(std::string_view text) { return PercentEncode(text, IsUnreserved); }

void HttpForm::AddField(std::string name, std::string value) {
    // The content type shows up only in multipart form; the URL-encoded form ignores it.
    fields.push_back({std::move(name), std::move(value), std::nullopt, "text/plain; charset=utf-8"});
}

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    if (contentType.empty()) {
        // Must look at the bytes before they are moved into the field. A file that holds the
        // signature and nothing after it does not count as a PNG.
        const bool isPng = bytes.size() > PNG_SIGNATURE.size() && bytes.starts_with(PNG_SIGNATURE);
        contentType = isPng ? "image/png" : "application/octet-stream";
    }
    fields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    // Stays set for the whole form, so text fields added before or after the file become sections
    // too.
    multipart = true;
}

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {Method::POST, std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    if (!form.multipart) return Post(std::move(url), EncodeAsQuery(form), "application/x-www-form-urlencoded");
    // The same fresh boundary has to stand in the body and in the header, or the receiver cannot
    // split the sections.
    const std::string boundary = NewCompactGuid();
    return Post(std::move(url), EncodeAsMultipart(form, boundary), "multipart/form-data; boundary=" + boundary);
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // Removes duplicates as well, whatever their case. The new header goes to the end, so a
    // replaced one loses its place in the order.
    std::erase_if(headers, [&](const auto& header) { return SameName(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace engine
