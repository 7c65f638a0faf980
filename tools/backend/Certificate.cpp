#include "backend/Certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include "core/Error.h"
#include "core/ScopeExit.h"
#include "core/crypto/Aes.h"
#include "core/text/Format.h"

namespace Backend {
namespace {

constexpr long Hour = 60 * 60;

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

/// None when the certificate has less than a day left.
std::optional<Certificate> Read(const Core::Path& file, const Core::Path& keyFile) {
    const std::string pem(Core::AsText(Core::ReadFile(file)));
    const Owned<BIO> text(BIO_new_mem_buf(pem.c_str(), -1), BIO_free_all);
    const Owned<X509> certificate(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate) throw Core::CryptoError(Core::Format("{0} holds no certificate.", file.string()));

    time_t tomorrow = time(nullptr) + 24 * Hour;
    if (X509_cmp_time(X509_get0_notAfter(certificate.get()), &tomorrow) <= 0) return std::nullopt;
    return Certificate{.pem = pem,
                       .keyPem = std::string(Core::AsText(Core::ReadFile(keyFile))),
                       .der = Core::ToBytes(Written([&](BIO* to) { return i2d_X509_bio(to, certificate.get()); }))};
}

void WriteForOwnerOnly(const Core::Path& file, std::string_view content) {
    const Core::ScopeExit restore([mask = umask(S_IRWXG | S_IRWXO)] { umask(mask); });
    Core::ReplaceFile(file, Core::AsBytes(content));
}

}  // namespace

Certificate Certificate::Make(const std::string& names, const std::string& commonName) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> owner(X509_new(), X509_free);
    const Owned<X509_EXTENSION> alternatives(
        names.empty() ? nullptr : X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()),
        X509_EXTENSION_free);
    Require(key && owner && (alternatives || names.empty()));

    // Roots are looked up by subject, so each has one of its own.
    const std::string subject = "Velko loopback " + Core::ToHex(Core::RandomBytes(8));
    const auto add = [](X509_NAME* name, const char* field, const std::string& value) {
        return X509_NAME_add_entry_by_txt(name, field, MBSTRING_ASC, Core::AsBytes(value).data(), -1, -1, 0) == 1;
    };
    X509* certificate = owner.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    Require(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * 24 * Hour) && add(name, "O", subject) &&
            add(name, "CN", commonName.empty() ? subject : commonName) && X509_set_issuer_name(certificate, name) &&
            X509_set_pubkey(certificate, key.get()) &&
            (!alternatives || X509_add_ext(certificate, alternatives.get(), -1)) &&
            X509_sign(certificate, key.get(), EVP_sha256()));

    return {.pem = Written([&](BIO* to) { return PEM_write_bio_X509(to, certificate); }),
            .keyPem = Written([&](BIO* to) {
                return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            }),
            .der = Core::ToBytes(Written([&](BIO* to) { return i2d_X509_bio(to, certificate); }))};
}

Certificate Certificate::LoadOrMake(const Core::Path& folder) {
    const Core::Path root = RootFile(folder);
    const Core::Path file = folder / "server.pem";
    const Core::Path keyFile = folder / "server.key";
    if (exists(root) && exists(file) && exists(keyFile)) {
        if (auto found = Read(file, keyFile)) return std::move(*found);
    }

    // The root goes first and comes last, so that a run that is cut short never leaves a set that only looks whole.
    Certificate made = Make();
    create_directories(folder);
    remove(root);
    WriteForOwnerOnly(keyFile, made.keyPem);
    Core::ReplaceFile(file, Core::AsBytes(made.pem));
    Core::ReplaceFile(root, Core::AsBytes(made.pem));
    return made;
}

}  // namespace Backend
