/*
 * Makes a P-256 key and a certificate signed with it, and stores both as PEM files.
 * EnsureCertificate builds the certificate in memory, with AddExtension for its extensions, signs
 * it once it is complete and passes both parts to WritePem.
 */
#include "standins/frame/Certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <random>
#include <stdexcept>

namespace StandIns {
namespace {

constexpr long c_SecondsPerDay = 24 * 60 * 60;
constexpr long c_ValidDays = 3650;

// The certificate is given as both issuer and subject because it signs itself. The text value uses
// OpenSSL's configuration syntax, where a leading "critical," sets the critical flag.
void AddExtension(X509& certificate, int id, const char* value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    // Adds a copy at the end of the list, so the extension still belongs to this function and has
    // to be freed.
    X509_add_ext(&certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Writes beside the target and renames at the end, so a failed write leaves the earlier file as it
// was. The mode goes to open itself, so a newly created key file has narrow rights from its first
// byte.
template <class Write>
void WritePem(const std::filesystem::path& file, mode_t mode, Write write) {
    const std::string temporary = file.string() + ".new";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_fd(descriptor, BIO_CLOSE), &BIO_free);
    if (descriptor < 0 || write(output.get()) != 1) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace

void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    // Key and certificate only work as a pair, so if either is missing both are made again.
    if (exists(certificateFile) && exists(keyFile)) {
        return;
    }
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Adding 1 keeps the serial number above zero, and the random part makes it unlikely that a
    // new certificate repeats the serial of an earlier one under the same issuer name.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1L + std::random_device()());
    // Starting a day back lets a client accept it even if its clock is somewhat slow.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -c_SecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), c_ValidDays * c_SecondsPerDay);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    const auto* commonName = reinterpret_cast<const unsigned char*>("Companion stand-ins");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // No authority: trusting it must not make its key good for any other host.
    AddExtension(*certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(*certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing must come last, because the signature covers all the fields and extensions set
    // above.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("Cannot make a certificate");
    }

    WritePem(keyFile, 0600, [&key](BIO* output) {
        return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(certificateFile, 0644,
             [&certificate](BIO* output) { return PEM_write_bio_X509(output, certificate.get()); });
}

}  // namespace StandIns
