// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the progress file: every value checked, merged with the file on write
#include "desktop/ProgressFile.h"

#include "desktop/JsonFile.h"
#include "desktop/Settings.h"
#include "platform/Exception.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace {

// Turns progress into JSON and back, dropping values that cannot be, and joins what other running
// games wrote. Read does the checked reading for both Load and Save; Save repeats it under a lock
// and merges the result into the caller's progress before writing. Once FBlocked is set, that
// object saves nothing more, because a file that could not be put aside still lies where the new
// one would go. TProgressReading runs Load on another thread and hands over the progress together
// with the reader's state, so the block reaches the object that saves later.
const char* const What = "progress";

// A whole number from 0 to `most`; an absent one is 0.
bool Whole(const QJsonValue& value, std::int64_t most, std::int64_t& out) {
    out = 0;
    if (value.isUndefined())
        return true;
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The range is checked before the cast, because converting a double that does not fit the
    // integer is undefined. With a large enough `most`, 41230 passes, -1 fails on the sign and 3.5
    // on the floor.
    if (!std::isfinite(d) || d < 0 || d > static_cast<double>(most) || d != std::floor(d))
        return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

// Sixteen lowercase hex digits. Uppercase is refused, so one key cannot come in two spellings.
bool IsKey(const QString& key) {
    if (key.size() != 16)
        return false;
    return std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

// Moves are narrowed to 32 bits after the check against this bound, which keeps that cast exact.
constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();
// Times since 1970 in ms, far beyond any clock and still exact in a JSON number.
constexpr std::int64_t MaxTime = std::int64_t{1} << 52;

// A bad field keeps its default and raises `odd`. The flag is never cleared here, so the caller
// can gather it over many sets.
HSetRecord RecordFrom(const QJsonObject& o, bool& odd) {
    HSetRecord r;
    std::int64_t n = 0;
    const auto take = [&](const char* name, std::int64_t most, auto& field) {
        if (Whole(o.value(QLatin1String(name)), most, n))
            field = static_cast<std::remove_reference_t<decltype(field)>>(n);
        else
            odd = true;
    };
    take("level", MaxRecordLevels, r.Level);
    take("levels", MaxRecordLevels, r.Levels);
    take("fullVictories", MaxCount, r.FullVictories);
    take("resetAt", MaxTime, r.ResetAt);
    const QJsonValue name = o.value(QLatin1String("name"));
    if (name.isString())
        r.Name = name.toString().toStdString();
    else if (!name.isUndefined())
        odd = true;
    const QJsonValue best = o.value(QLatin1String("best"));
    if (!best.isArray() && !best.isUndefined())
        odd = true;
    // toArray gives an empty array for a value of another type, so a wrong `best` costs the wins
    // but not the rest of the record.
    for (const QJsonValue entry : best.toArray()) {
        const QJsonObject b = entry.toObject();
        std::int64_t level = 0, ms = 0, moves = 0;
        // One bad value drops the whole win, while an absent one counts as 0: {"level": 1, "ms":
        // 65010} is kept with 0 moves.
        if (!entry.isObject() || !Whole(b.value(QLatin1String("level")), MaxRecordLevels, level) ||
            !Whole(b.value(QLatin1String("ms")), MaxRecordMillis, ms) ||
            !Whole(b.value(QLatin1String("moves")), MaxCount, moves)) {
            odd = true;
            continue;
        }
        const HLevelBest won{static_cast<std::int32_t>(level), ms,
                             static_cast<std::int32_t>(moves)};
        // The same level twice: the better one.
        const auto at = std::find_if(r.Best.begin(), r.Best.end(),
                                     [&](const HLevelBest& x) { return x.Level == won.Level; });
        if (at == r.Best.end())
            r.Best.push_back(won);
        else if (won.BetterThan(*at))
            *at = won;
    }
    std::sort(r.Best.begin(), r.Best.end(),
              [](const HLevelBest& a, const HLevelBest& b) { return a.Level < b.Level; });
    return r;
}

} // namespace

QString TProgressFile::File() {
    return JsonFile::UserFolder("XDG_STATE_HOME", ".local/state") +
           QStringLiteral("/progress.json");
}

QJsonObject TProgressFile::ToJson(const HProgress& progress) {
    // In the order of the keys: the same progress is always the same file.
    std::vector<const HProgress::TSets::value_type*> sets;
    // These are pointers into the map, not copies, so `progress` must stay unchanged until the
    // array is built.
    sets.reserve(progress.Sets().size());
    for (const auto& entry : progress.Sets())
        sets.push_back(&entry);
    std::sort(sets.begin(), sets.end(), [](auto* a, auto* b) { return a->first < b->first; });
    QJsonArray array;
    for (const auto* entry : sets) {
        const HSetRecord& r = entry->second;
        QJsonArray best;
        for (const HLevelBest& b : r.Best)
            best.append(QJsonObject{{QLatin1String("level"), b.Level},
                                    {QLatin1String("ms"), static_cast<double>(b.Millis)},
                                    {QLatin1String("moves"), b.Moves}});
        array.append(QJsonObject{{QLatin1String("set"), QString::fromStdString(entry->first)},
                                 {QLatin1String("name"), QString::fromStdString(r.Name)},
                                 {QLatin1String("levels"), r.Levels},
                                 {QLatin1String("level"), r.Level},
                                 {QLatin1String("fullVictories"), r.FullVictories},
                                 {QLatin1String("resetAt"), static_cast<double>(r.ResetAt)},
                                 {QLatin1String("best"), best}});
    }
    // The version is not part of this object; Save gives it to JsonFile::Write.
    return QJsonObject{{QLatin1String("sets"), array}};
}

HProgress TProgressFile::FromJson(const QJsonObject& object, bool& odd) {
    odd = false;
    HProgress progress;
    const QJsonValue sets = object.value(QLatin1String("sets"));
    // An absent `sets` is simply empty progress; one of another type gives empty progress too, but
    // raises `odd`.
    if (!sets.isArray() && !sets.isUndefined())
        odd = true;
    for (const QJsonValue entry : sets.toArray()) {
        const QJsonObject o = entry.toObject();
        const QString key = o.value(QLatin1String("set")).toString();
        if (!entry.isObject() || !IsKey(key)) {
            odd = true;
            continue;
        }
        const HSetRecord record = RecordFrom(o, odd);
        // A set listed twice: both copies merged, as two games' would be.
        HSetRecord& kept = progress.Record(key.toStdString());
        kept = HProgress::Merged(kept, record);
    }
    return progress;
}

bool TProgressFile::Read(HProgress& progress) {
    JsonFile::TRead read = JsonFile::Read(File(), Version, What);
    // Aside without a name means the damaged file could not be moved and is still in place.
    // `progress` is left untouched then.
    if (read.State == JsonFile::TState::Aside && read.AsideName.isEmpty())
        return false;
    bool odd = false;
    // Assigned before the file is put aside, so the caller has the usable part even when that
    // fails and the answer is false.
    progress = FromJson(read.Object, odd);
    // Whole, but with values no game writes: kept aside too, and the rest goes on.
    if (odd && JsonFile::PutAside(File(), QStringLiteral("holds values that cannot be"),
                                  QStringLiteral("the game goes on with the rest of it"))
                   .isEmpty())
        return false;
    return true;
}

HProgress TProgressFile::Load() {
    HProgress progress;
    // After a failed Read the progress is still returned, with whatever could be used, and only
    // saving is blocked. Where saving is not allowed, the file is not touched and the progress is
    // empty.
    if (Settings::SavingAllowed() && !Read(progress))
        FBlocked = true;
    return progress;
}

bool TProgressFile::Save(HProgress& progress) {
    if (!Settings::SavingAllowed() || FBlocked)
        return false;
    // Another game's win written between this read and this rename would be lost.
    const JsonFile::TLock lock(File(), FLockSaid);
    HProgress stored;
    if (!Read(stored)) {
        FBlocked = true;
        return false;
    }
    // This changes the caller's progress as well: it holds the other games' wins from here on,
    // even if the write below fails.
    progress.Merge(stored);
    try {
        // Compact: a player of thousands of sets has it written after every win.
        JsonFile::Write(File(), ToJson(progress), Version, QJsonDocument::Compact);
        return true;
    } catch (const Exception& error) {
        // FFailed silences only the repeated message. Later calls still try to write, so a passing
        // failure does not end saving.
        if (!FFailed)
            JsonFile::Say(QStringLiteral("the progress cannot be kept: %1")
                              .arg(QString::fromStdString(error.Message())));
        FFailed = true;
    }
    return false;
}

// Load asks Settings::SavingAllowed on the other thread, so ForbidSaving has to be called before
// this object is made.
TProgressReading::TProgressReading() {
    // The reader is created inside the task and returned by value; the lambda captures nothing, so
    // the two threads share no TProgressFile.
    const auto read = [] {
        std::pair<TProgressFile, HProgress> result;
        result.second = result.first.Load();
        return result;
    };
    try {
        FResult = std::async(std::launch::async, read);
    } catch (const std::system_error&) { // no thread to be had: read when taken
        FResult = std::async(std::launch::deferred, read);
    }
}

TProgressReading::~TProgressReading() {
    // Take leaves the future without a result, and such a future must not be waited on. A deferred
    // reading that was never taken runs here, inside wait.
    if (FResult.valid())
        FResult.wait();
}

bool TProgressReading::Ready() const {
    // A wait of zero seconds only asks for the state and does not block.
    return FResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

HProgress TProgressReading::Take(TProgressFile& file) {
    // get empties the future, which is why a second call is not allowed. An exception thrown while
    // reading comes out here, on the caller's thread.
    std::pair<TProgressFile, HProgress> result = FResult.get();
    file = result.first;
    // A member of a local object is not moved on return by itself; without std::move the whole
    // progress would be copied.
    return std::move(result.second);
}
