// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices: read once, each change merged into the file as it is now
#include "desktop/Settings.h"

#include "desktop/JsonFile.h"
#include "platform/Exception.h"

#include <QHash>
#include <QJsonObject>

namespace Settings {

namespace {

constexpr int Version = 1;
const QString RememberName = QStringLiteral("remember");
const char* const What = "choices";

struct TState {
    bool Loaded = false;
    bool Forbidden = false;
    // A damaged file that could not be put aside is left alone: nothing replaces it.
    bool Blocked = false;
    bool Failed = false;
    bool LockSaid = false;
    QJsonObject Stored;
    // What this run set, which wins over the file.
    QHash<QString, QJsonValue> Run;
};

TState& State() {
    static TState state;
    return state;
}

void Load() {
    TState& s = State();
    if (s.Loaded)
        return;
    s.Loaded = true;
    if (!SavingAllowed())
        return;
    JsonFile::TRead read = JsonFile::Read(File(), Version, What);
    s.Blocked = read.State == JsonFile::TState::Aside && read.AsideName.isEmpty();
    s.Stored = read.Object;
}

// Another program may have changed other choices since: the file is read again and only this
// name changes in it, the other waiting meanwhile.
void Store(const QString& name, const QJsonValue& value) {
    TState& s = State();
    if (!SavingAllowed() || s.Blocked)
        return;
    const JsonFile::TLock lock(File(), s.LockSaid);
    JsonFile::TRead read = JsonFile::Read(File(), Version, What);
    if (read.State == JsonFile::TState::Aside && read.AsideName.isEmpty()) {
        s.Blocked = true;
        return;
    }
    QJsonObject object = read.Object;
    object.remove(QStringLiteral("version"));
    if (value.isUndefined())
        object.remove(name);
    else
        object.insert(name, value);
    try {
        JsonFile::Write(File(), object, Version);
        s.Stored = object;
    } catch (const Exception& error) {
        if (!s.Failed)
            JsonFile::Say(QStringLiteral("the choices cannot be kept: %1")
                              .arg(QString::fromStdString(error.Message())));
        s.Failed = true;
    }
}

} // namespace

QString File() {
    return JsonFile::UserFolder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/settings.json");
}

void ForbidSaving() {
    State().Forbidden = true;
}

bool SavingAllowed() {
    if (State().Forbidden)
        return false;
    const QByteArray off = qgetenv("TESSARIN_NO_SAVE");
    return off.isEmpty() || off == "0";
}

bool Remembering() {
    Load();
    const TState& s = State();
    const QJsonValue value =
        s.Run.contains(RememberName) ? s.Run.value(RememberName) : s.Stored.value(RememberName);
    return value.isBool() ? value.toBool() : true;
}

void SetRemembering(bool on) {
    Load();
    State().Run.insert(RememberName, on);
    // Switched off, this is the one thing still written.
    Store(RememberName, on);
}

QJsonValue Value(const QString& name) {
    Load();
    const TState& s = State();
    if (s.Run.contains(name))
        return s.Run.value(name);
    if (!Remembering())
        return QJsonValue(QJsonValue::Undefined);
    return s.Stored.value(name);
}

void SetValue(const QString& name, const QJsonValue& value) {
    Load();
    State().Run.insert(name, value);
    if (Remembering())
        Store(name, value);
}

void Reload() {
    TState& s = State();
    s.Loaded = false;
    s.Forbidden = false;
    s.Blocked = false;
    s.Failed = false;
    s.LockSaid = false;
    s.Stored = {};
    s.Run.clear();
}

} // namespace Settings
