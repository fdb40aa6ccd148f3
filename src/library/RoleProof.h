#pragma once

#include <QString>

namespace library {

// The answer to the database's challenge for the role password (tarvo.desafio_papel):
// proves the password without sending it, so statement logging never records it.
//   K = SHA-256(bcrypt(password, salt)), S = SHA-256(K)
//   proof = hex(K xor HMAC-SHA-256(S, challenge))
// An empty salt means the role takes no password: the proof is empty.
class RoleProof
{
public:
    // Throws std::runtime_error when the salt is no bcrypt setting.
    static QString answer(const QString &password, const QString &salt, const QString &challenge);
};

} // namespace library
