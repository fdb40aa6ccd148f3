/*
 * Derives a key from the password through bcrypt and SHA-256, then masks it with an HMAC of the
 * challenge.
 */
#include "library/RoleProof.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <crypt.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace library {

QString RoleProof::answer(const QString &password, const QString &salt, const QString &challenge)
{
    if (salt.isEmpty())
        return QString();
    const QByteArray setting = salt.toLatin1();
    // bcrypt settings begin with "$2"; anything else is refused before crypt_rn is called.
    if (!setting.startsWith("$2"))
        throw std::runtime_error("the role password's salt is no bcrypt setting");
    // crypt_data is large and holds the password's traces: on the heap, wiped after use.
    auto data = std::make_unique<crypt_data>();
    const QByteArray phrase = password.toUtf8();
    // crypt_rn returns null when it cannot use the setting.
    const char *hash = crypt_rn(phrase.constData(), setting.constData(), data.get(), sizeof(crypt_data));
    if (!hash)
        throw std::runtime_error("the role password's salt is no bcrypt setting");
    const QByteArray key = QCryptographicHash::hash(QByteArray(hash), QCryptographicHash::Sha256);
    // Wiped only after the key is derived from the hash it holds.
    explicit_bzero(data.get(), sizeof(crypt_data));
    const QByteArray stored = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    const QByteArray mask =
        QMessageAuthenticationCode::hash(challenge.toUtf8(), stored, QCryptographicHash::Sha256);
    QByteArray proof(key.size(), '\0');
    // Key and mask are both 32 bytes, so the proof is 32 bytes, or 64 hex characters.
    for (int i = 0; i < key.size(); ++i)
        proof[i] = char(key[i] ^ mask[i]);
    return QString::fromLatin1(proof.toHex());
}

} // namespace library
