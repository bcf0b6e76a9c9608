#include "engine/net/certificate_file.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

#include "engine/system/data_folder.h"
#include "engine/system/error.h"

namespace engine {
namespace {

/// Far beyond the bundle of every authority there is.
constexpr std::size_t MAX_BYTES = 16 << 20;

}  // namespace

void CheckCertificateFile(const std::filesystem::path& path) {
    const std::string text = ReadBoundedFile(path, MAX_BYTES);
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())),
                                                          BIO_free);
    if (!input) throw Error("cannot be read (out of memory)");
    // As the transport reads it: every block in PEM form must be sound, and text around them is passed over.
    const auto freeAll = [](STACK_OF(X509_INFO) * infos) { sk_X509_INFO_pop_free(infos, X509_INFO_free); };
    const std::unique_ptr<STACK_OF(X509_INFO), decltype(freeAll)> infos(
        PEM_X509_INFO_read_bio(input.get(), nullptr, nullptr, nullptr), freeAll);
    ERR_clear_error();
    if (!infos) throw Error("holds a damaged block in PEM form");
    for (int index = 0; index < sk_X509_INFO_num(infos.get()); ++index) {
        if (sk_X509_INFO_value(infos.get(), index)->x509) return;
    }
    throw Error("holds no certificate in PEM form");
}

}  // namespace engine
