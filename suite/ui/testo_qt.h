#pragma once
#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

#include "base/cp1252.h"

// The suite keeps texts in CP1252, as its archives hold them; the controls show and take Qt's
// Unicode strings. The two ways between them.
namespace suite::ui {

inline QString DaCp1252(const std::string& s) {
    std::string u = Cp1252ToUtf8(s);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

inline std::string ACp1252(const QString& s) {
    QByteArray u = s.toUtf8();
    return Utf8ToCp1252(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

}  // namespace suite::ui
