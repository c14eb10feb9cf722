#pragma once

#include <QString>
#include <QWidget>

#include <optional>

#include "signing/secret_key.h"

namespace bagquote {

// Opens the factory's secret key from its file for one signing: asks for its password where it
// has one (again after a wrong one), derives the key away from the event loop while a dialog
// says so, and wipes the password as soon as it is used. The key is never copied anywhere; none
// when the user gives up or the file is no key, which a message box says.
std::optional<SecretKey> openSecretKeyAsking(QWidget* parent, const QString& keyPath);

}  // namespace bagquote
