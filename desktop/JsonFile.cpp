// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the player's JSON files with their damage put aside, and writing them whole
#include "desktop/JsonFile.h"

#include "platform/AtomicFile.h"
#include "platform/Console.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/Stream.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

namespace JsonFile {

namespace {

namespace fs = std::filesystem;

// The system's name of a file: the conversion from UTF-16 is the system's own on each.
fs::path PathOf(const QString& fileName) {
    return fs::path(fileName.toStdU16String());
}

QString Reason(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message().c_str());
}

// Why the file cannot be taken as it is, or empty when the bytes are all there is to judge.
QString Refusal(const QString& fileName, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    const fs::file_status status = fs::status(PathOf(fileName), error);
    if (error)
        return QStringLiteral("cannot be read: %1").arg(Reason(error));
    if (status.type() == fs::file_type::directory)
        return QStringLiteral("is a folder");
    if (status.type() != fs::file_type::regular)
        return QStringLiteral("is not a regular file");
    try {
        TFileStream file(fileName.toStdString());
        const std::int64_t size = file.Size();
        if (size > MaxBytes)
            return QStringLiteral("is %1 bytes, more than a file of the game's can be").arg(size);
        bytes.resize(static_cast<std::size_t>(size));
        file.ReadBuffer(bytes.data(), size);
        // It grew while it was read: another game is writing it through the atomic file,
        // which never changes a file in place; what was read is a whole one.
    } catch (const Exception&) {
        return QStringLiteral("cannot be read");
    }
    return {};
}

QString AsideNameFor(const QString& fileName) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = fileName + QStringLiteral(".damaged-") + stamp;
    for (int n = 2;; ++n) {
        std::error_code error;
        if (fs::symlink_status(PathOf(name), error).type() == fs::file_type::not_found)
            return name;
        name = fileName + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
}

// Made with the owner's permissions alone, as the base-directory rules ask.
void MakeFolder(const QString& folder, std::error_code& error) {
    error.clear();
    if (fs::is_directory(PathOf(folder), error))
        return;
    fs::create_directories(PathOf(folder), error);
    if (!error)
        fs::permissions(PathOf(folder), fs::perms::owner_all, error);
}

} // namespace

QString UserFolder(const char* variable, const char* fallback) {
    const fs::path roaming = ProgramFolder::RoamingData();
    if (!roaming.empty())
        return QDir::fromNativeSeparators(QString::fromStdU16String(roaming.u16string())) +
               QStringLiteral("/Tessarin");
    const QString base = qEnvironmentVariable(variable);
    const QString folder = !base.isEmpty() && QDir::isAbsolutePath(base)
                               ? base
                               : QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
    return QDir::cleanPath(folder) + QStringLiteral("/tessarin");
}

void Say(const QString& text) {
    // The files are the game's, whichever of its programs reads them, and on whichever thread.
    Console::AttachToParent();
    std::fprintf(stderr, "tessarin: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString PutAside(const QString& fileName, const QString& why, const QString& after) {
    const QString aside = AsideNameFor(fileName);
    std::error_code error;
    fs::rename(PathOf(fileName), PathOf(aside), error);
    if (error) {
        Say(QStringLiteral("%1 %2, and cannot be put aside (%3): %4, and the file stays as it is")
                .arg(QDir::toNativeSeparators(fileName), why, Reason(error), after));
        return {};
    }
    Say(QStringLiteral("%1 %2: kept aside as %3, %4")
            .arg(QDir::toNativeSeparators(fileName), why, QFileInfo(aside).fileName(), after));
    return aside;
}

TRead Read(const QString& fileName, int version, const char* what) {
    TRead result;
    std::error_code error;
    const fs::file_type kind = fs::symlink_status(PathOf(fileName), error).type();
    if (kind == fs::file_type::not_found)
        return result; // a first start
    // A link to nothing yet: written through it, as the atomic file keeps links.
    if (kind == fs::file_type::symlink &&
        fs::status(PathOf(fileName), error).type() == fs::file_type::not_found)
        return result;
    std::vector<std::uint8_t> bytes;
    QString why = Refusal(fileName, bytes);
    if (why.isEmpty()) {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size())),
            &parse);
        const QJsonValue stored = document.object().value(QLatin1String("version"));
        if (parse.error != QJsonParseError::NoError)
            why = QStringLiteral("is not JSON (%1 at byte %2)")
                      .arg(parse.errorString())
                      .arg(parse.offset);
        else if (!document.isObject())
            why = QStringLiteral("holds no JSON object");
        else if (!stored.isDouble() || stored.toDouble() < 1 ||
                 stored.toDouble() != static_cast<double>(stored.toInt()))
            why = QStringLiteral("has no version number");
        else if (stored.toInt() > version)
            why = QStringLiteral("is of version %1, made by a later game").arg(stored.toInt());
        else
            result.Object = document.object();
    }
    if (why.isEmpty()) {
        result.State = TState::Read;
        return result;
    }
    result.State = TState::Aside;
    result.AsideName =
        PutAside(fileName, why, QStringLiteral("the game goes on without the %1").arg(what));
    return result;
}

void Write(const QString& fileName, QJsonObject object, int version,
           QJsonDocument::JsonFormat format) {
    object.insert(QLatin1String("version"), version);
    const QString folder = QFileInfo(fileName).absolutePath();
    std::error_code error;
    MakeFolder(folder, error);
    if (error)
        throw Exception(QStringLiteral("%1: cannot make the folder: %2")
                            .arg(QDir::toNativeSeparators(folder), Reason(error))
                            .toStdString());
    const QByteArray text = QJsonDocument(object).toJson(format);
    WriteFileAtomically(fileName.toStdString(),
                        std::vector<std::uint8_t>(text.begin(), text.end()));
}

TLock::TLock(const QString& fileName, bool& said) : FLock(fileName + QStringLiteral(".lock")) {
    std::error_code error;
    MakeFolder(QFileInfo(fileName).absolutePath(), error);
    if (error)
        return;
    // Polled often rather than with QLockFile's own doubling sleeps: a write is short, and a
    // game waiting a tenth of a second after each win for nothing would be felt.
    const QDeadlineTimer deadline(WaitMs);
    while (!FLock.tryLock(0)) {
        if (FLock.error() != QLockFile::LockFailedError)
            return; // no lock file can be made here: the write will say why
        if (deadline.hasExpired()) {
            if (!said)
                Say(QStringLiteral("%1 is held by another program of the game's for more than "
                                   "%2 s: written without waiting for it")
                        .arg(QDir::toNativeSeparators(FLock.fileName()))
                        .arg(WaitMs / 1000));
            said = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace JsonFile
