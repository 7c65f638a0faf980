#include "backend/Certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "core/Error.h"
#include "core/crypto/Aes.h"

namespace Backend {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Core::CryptoError("The certificate could not be made.");
}

template <class Write>
std::string Written(Write write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Require(write(memory.get()));
    char* text = nullptr;
    const auto size = static_cast<size_t>(BIO_get_mem_data(memory.get(), &text));
    return {text, size};
}

}  // namespace

Certificate Certificate::Make(const std::string& names) {
    constexpr long hour = 60 * 60;
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> owner(X509_new(), X509_free);
    const Owned<X509_EXTENSION> alternatives(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()),
                                             X509_EXTENSION_free);
    Require(key && owner && alternatives);

    // Roots are looked up by subject, so each has one of its own.
    const std::string subject = "Velko loopback " + Core::ToHex(Core::RandomBytes(8));
    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    Require(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -hour) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * 24 * hour) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Core::AsBytes(subject).data(), -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
            X509_add_ext(certificate, alternatives.get(), -1) && X509_sign(certificate, key.get(), EVP_sha256()));

    return {.pem = Written([&](BIO* to) { return PEM_write_bio_X509(to, certificate); }),
            .keyPem = Written([&](BIO* to) {
                return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            }),
            .der = Core::ToBytes(Written([&](BIO* to) { return i2d_X509_bio(to, certificate); }))};
}

}  // namespace Backend
