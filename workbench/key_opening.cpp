#include "workbench/key_opening.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>

#include <memory>
#include <string>

#include "desktop/qt_text.h"

namespace bagquote {
namespace {

// Overwrites a password's characters before its memory is let go.
void wipe(std::string& text) {
    volatile char* bytes = text.data();
    for (std::size_t at = 0; at < text.size(); ++at) bytes[at] = '\0';
    text.clear();
}

void wipe(QString& text) {
    text.fill(QChar(u'\0'));
    text.clear();
}

// Derives the key on a thread of its own (seconds, and up to 1 GiB of memory, for a key with a
// password) while a dialog without buttons says so and the window waits.
SecretKeyReading openOnAThread(QWidget* parent, const std::string& path,
                               const std::string& password) {
    SecretKeyReading reading;
    QProgressDialog progress(QStringLiteral("Opening the secret key…"), QString(), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Signing"));
    // The window waits, taking no input, rather than the dialog holding it modally: nothing
    // can be done to the book meanwhile, and nothing is to be answered either.
    progress.setWindowModality(Qt::NonModal);
    progress.setMinimumDuration(0);
    parent->setEnabled(false);
    const std::unique_ptr<QThread> thread(
        QThread::create([&] { reading = openSecretKeyFile(path, password); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    progress.show();
    loop.exec();
    thread->wait();
    parent->setEnabled(true);
    return reading;
}

}  // namespace

std::optional<SecretKey> openSecretKeyAsking(QWidget* parent, const QString& keyPath) {
    const std::string path = QFile::encodeName(keyPath).toStdString();
    const bool needsPassword = secretKeyFileNeedsPassword(path);
    QString prompt =
        QStringLiteral("The password of the secret key %1:").arg(QFileInfo(keyPath).fileName());
    for (;;) {
        std::string password;
        if (needsPassword) {
            bool given = false;
            QString typed = QInputDialog::getText(parent, QStringLiteral("The key's password"),
                                                  prompt, QLineEdit::Password, {}, &given);
            password = toUtf8(typed);
            wipe(typed);
            if (!given) {
                wipe(password);
                return std::nullopt;
            }
        }
        SecretKeyReading reading = openOnAThread(parent, path, password);
        wipe(password);
        if (reading.key) return std::move(reading.key);
        if (reading.fault == SecretKeyFault::wrongPassword) {
            prompt = QStringLiteral(
                         "That was not the password. The password of the secret key "
                         "%1:")
                         .arg(QFileInfo(keyPath).fileName());
            continue;
        }
        QMessageBox::warning(parent, QStringLiteral("The key cannot be used"),
                             toQString(reading.error));
        return std::nullopt;
    }
}

}  // namespace bagquote
