/*
 * Lets callers of BackendLink reach this layer through that interface alone: Install hands it a
 * shared instance, whose methods forward to TarvexEncryption for the cipher and to RequestHandler
 * for posts.
 */
#include "backend/backoffice/backend_connection.h"

#include "backend/backoffice/tarvex_encryption.h"
#include "backend/requests/request_handler.h"

namespace backend {

void BackendConnection::Install() { BackendLink::Connect(std::make_shared<BackendConnection>()); }

std::string BackendConnection::Encrypt(const std::string& text) { return TarvexEncryption::Encrypt(text); }

std::string BackendConnection::Decrypt(const std::string& base64) { return TarvexEncryption::Decrypt(base64); }

Promise<> BackendConnection::PostAsAdmin(const AdminPost& post) {
    std::optional<FormFile> file;
    if (post.file) {
        // Bytes win over a path: the path is used only when there are no bytes, and with neither,
        // the file is made from empty bytes. An empty MIME type, or an empty name beside a path,
        // is passed as no value.
        file = post.file->bytes.empty() && !post.file->path.empty()
                   ? FormFile::FromPath(post.file->path,
                                        post.file->name.empty() ? std::nullopt : std::optional(post.file->name))
                   : FormFile(post.file->bytes, post.file->name,
                              post.file->mimeType.empty() ? std::nullopt : std::optional(post.file->mimeType));
    }
    // The closing Then drops the response, as the interface promises completion without a value.
    return RequestHandler::PostAsAdmin(post.route, {.serverUrl = post.serverAddress,
                                                    .parameters = post.parameters,
                                                    .useOrgSlug = post.useOrgSlug,
                                                    .useAppSlug = post.useAppSlug,
                                                    .noCredentials = post.noCredentials,
                                                    .file = std::move(file),
                                                    .environment = post.environment})
        .Then([] {});
}

}  // namespace backend
