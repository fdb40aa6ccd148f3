#pragma once

#include <QString>

#include <stdexcept>

namespace reportengine {

// A fault of the layout or of its data (unknown field, a "below" naming no sibling, a
// sum over text); thrown by the generator and the devices.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace reportengine
