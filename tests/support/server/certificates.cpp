/*
 * Makes a short-lived chain of two P-256 certificates with OpenSSL and writes it as PEM: an
 * authority that signs itself, then a server certificate that the authority signs. Each identity
 * generates its own key, and failures passed to `require` become exceptions. The authority has to
 * be built first, because the second constructor reads its name and key. The authority's own key
 * is not written, so the folder's files cannot sign further certificates.
 */
#include "support/server/certificates.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace fornelo {

namespace {

void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("could not make the stand-in server's certificates");
    }
}

/// A key and its certificate.
class Identity {
public:
    /// Signed by `issuer`, or by itself without one.
    Identity(const char* name, int extension, const char* value, const Identity* issuer) {
        constexpr long day = 24 * 60 * 60;
        const Identity& signer = issuer ? *issuer : *this;
        X509* certificate = certificate_.get();
        require(key_ && certificate);
        X509_set_version(certificate, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Validity begins a day in the past, so that a clock running somewhat behind still accepts
        // the certificate.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 30 * day);
        X509_set_pubkey(certificate, key_.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // The subject must be set by now: a certificate that signs itself copies its own name from
        // here.
        X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate_.get()));
        add_extension(extension, value);
        // Signing comes last because the signature covers every field and extension set above.
        require(X509_sign(certificate, signer.key_.get(), EVP_sha256()));
    }

    void save_certificate(const std::filesystem::path& path) const {
        require(PEM_write_bio_X509(create(path).get(), certificate_.get()));
    }

    void save_key(const std::filesystem::path& path) const {
        // Without a cipher the key is written unencrypted, so loading it takes no passphrase.
        require(PEM_write_bio_PrivateKey(create(path).get(), key_.get(), nullptr, nullptr, 0,
                                         nullptr, nullptr));
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static Owned<BIO> create(const std::filesystem::path& path) {
        return {BIO_new_file(path.c_str(), "w"), BIO_free_all};
    }

    void add_extension(int id, const char* value) {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value),
                                              X509_EXTENSION_free);
        // X509_add_ext stores a copy, so the extension made here is still freed by its owner. The
        // -1 appends it.
        require(extension && X509_add_ext(certificate_.get(), extension.get(), -1));
    }

    Owned<EVP_PKEY> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Owned<X509> certificate_{X509_new(), X509_free};
};

}  // namespace

Certificates make_certificates(const std::filesystem::path& folder) {
    const Identity authority("Stand-in authority", NID_basic_constraints, "critical,CA:TRUE",
                             nullptr);
    const Identity server("Stand-in server", NID_subject_alt_name, "IP:127.0.0.1", &authority);
    const Certificates files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
    authority.save_certificate(files.authority);
    server.save_certificate(files.certificate);
    server.save_key(files.key);
    return files;
}

}  // namespace fornelo
