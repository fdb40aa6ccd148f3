#pragma once

#include <QString>

#include <exception>

namespace framework {

// The text of an exception as the error window takes it: what() of standard
// exceptions, a fixed text for anything else.
QString exceptionMessage(std::exception_ptr error);

// The text with connection secrets masked ("password=..." and the like), so that no
// message shown or copied by the error window can reveal one.
QString withoutSecrets(QString text);

// The technical information the error window copies: the shown message and the raw one
// under their headers, each line ended by a line break.
QString technicalInfo(const QString &shown, const QString &technical);

} // namespace framework
