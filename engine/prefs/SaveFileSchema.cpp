#include "engine/prefs/SaveFileSchema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileReader.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

[[noreturn]] void ThrowSystemError(std::string_view what, const fs::path& path) {
    throw fs::filesystem_error(std::string(what), path, std::error_code(errno, std::generic_category()));
}

void RemoveWithJournals(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
        fs::remove(WithSuffix(file, suffix), ignored);
    }
}

// Journal files of a save that is gone would be taken for the new save's own; drafts are worth nothing
// once the run that made them was killed. Only lock holders make drafts, so none of them is in use.
void RemoveLeftovers(const fs::path& file) {
    for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
        fs::remove(WithSuffix(file, suffix));
    }
    const std::string draftName = file.filename().string() + ".new";
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(file))) {
        const std::string name = entry.path().filename().string();
        if (name == draftName || name.starts_with(draftName + "-")) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

// An empty file under a name that no other process has, beside the save so that renaming stays in one
// file system.
fs::path NewDraft(const fs::path& file) {
    std::string name = WithSuffix(file, ".new-XXXXXX").string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        ThrowSystemError("cannot make a draft", file);
    }
    close(descriptor);
    return name;
}

void WriteNewSave(const fs::path& draft,
                  std::span<const std::pair<std::string, PreferenceStore::Value>> entries) {
    SqliteConnection connection(draft, SqliteConnection::Mode::ReadWrite);
    // A draft that a crash tears is never used, so it needs no flushing on the way; it is flushed once,
    // whole, before it takes the save's name.
    connection.Execute("PRAGMA synchronous = OFF");
    // Every commit writes each page it changes to the journal, and a frame's writes change a page or two:
    // small pages keep the bytes written per hour of play small. A save holds a few hundred short rows.
    connection.Execute("PRAGMA page_size = 1024");
    connection.Execute("BEGIN IMMEDIATE");
    connection.Execute(SaveFileSchema::META_TABLE.data());
    connection.Execute(SaveFileSchema::PREFS_TABLE.data());
    SqliteStatement insert = connection.Prepare("INSERT INTO station_meta(key, value) VALUES (?1, ?2)");
    const std::pair<std::string_view, std::string_view> markers[] = {{"format", SaveFileSchema::FORMAT},
                                                                     {"version", SaveFileSchema::VERSION}};
    for (auto [key, value] : markers) {
        insert.Bind(1, key);
        insert.Bind(2, value);
        insert.Run();
    }
    SqliteStatement upsert = connection.Prepare(SaveFileSchema::UPSERT);
    for (const auto& [key, value] : entries) {
        upsert.Bind(1, std::string_view(key));
        SaveFileSchema::BindValue(upsert, value);
        upsert.Run();
    }
    connection.Execute("COMMIT");
    // Write-ahead logging keeps every later commit whole even when the process is killed in the middle of
    // one. It is switched on only now, so that the draft's content lies in the draft itself and nothing is
    // left for closing to fold back in, which could fail unseen.
    SqliteStatement mode = connection.Prepare("PRAGMA journal_mode = WAL");
    if (!mode.Step() || mode.ColumnText(0) != "wal") {
        throw SqliteError(SQLITE_ERROR, "cannot switch the save to write-ahead logging");
    }
}

// Checks what closing the draft's connection left: the content must lie in the draft alone, and read back
// as a save with the entries it was given.
void CheckDraft(const fs::path& draft, std::size_t entryCount) {
    for (std::string_view suffix : {"-wal", "-journal"}) {
        if (fs::exists(WithSuffix(draft, suffix))) {
            throw SqliteError(SQLITE_IOERR, "the draft was not written out whole");
        }
    }
    if (SaveFileReader::Read(draft).size() != entryCount) {
        throw SqliteError(SQLITE_IOERR, "the draft did not read back whole");
    }
}

void FlushToDisk(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        ThrowSystemError("cannot open to flush", path);
    }
    const int result = fsync(descriptor);
    const int error = errno;
    close(descriptor);
    if (result != 0) {
        errno = error;
        ThrowSystemError("cannot flush", path);
    }
}

// Never over a file that appeared meanwhile (the lock keeps only Station processes away); file systems
// without the no-replace rename get a plain one.
void MoveIntoPlace(const fs::path& draft, const fs::path& file) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        ThrowSystemError("cannot rename the draft", file);
    }
    fs::rename(draft, file);
}

std::string Problem(std::string_view reason, bool diskFull) {
    return diskFull ? "cannot create save file: the disk is full (" + std::string(reason) + ")"
                    : "cannot create save file (" + std::string(reason) + ")";
}

SaveFileError::Cause CauseOf(bool diskFull) {
    return diskFull ? SaveFileError::Cause::DiskFull : SaveFileError::Cause::BadFile;
}

}  // namespace

void SaveFileSchema::Create(const fs::path& file,
                            std::span<const std::pair<std::string, PreferenceStore::Value>> entries) {
    fs::path draft;
    try {
        RemoveLeftovers(file);
        draft = NewDraft(file);
        WriteNewSave(draft, entries);
        CheckDraft(draft, entries.size());
        FlushToDisk(draft, O_RDONLY);
        MoveIntoPlace(draft, file);
        FlushToDisk(FolderOf(file), O_RDONLY | O_DIRECTORY);
    } catch (const fs::filesystem_error& error) {
        RemoveWithJournals(draft);
        const bool diskFull = SaveFileError::DiskFull(error.code());
        throw SaveFileError(file, Problem(error.code().message(), diskFull), CauseOf(diskFull));
    } catch (const SqliteError& error) {
        RemoveWithJournals(draft);
        throw SaveFileError(file, Problem(error.what(), error.DiskFull()), CauseOf(error.DiskFull()));
    } catch (const SaveFileError& error) {
        RemoveWithJournals(draft);
        throw SaveFileError(file,
                            Problem(std::string("the new save did not read back: ") + error.what(), false));
    }
}

void SaveFileSchema::BindValue(SqliteStatement& upsert, const PreferenceStore::Value& value) {
    auto kind = static_cast<ValueKind>(value.index());
    upsert.Bind(2, KindCode(kind));
    switch (kind) {
        case ValueKind::Int:
            upsert.Bind(3, static_cast<std::int64_t>(std::get<std::int32_t>(value)));
            break;
        case ValueKind::Float:
            upsert.Bind(3, static_cast<double>(std::get<float>(value)));
            break;
        case ValueKind::Text:
            upsert.Bind(3, std::string_view(std::get<std::string>(value)));
            break;
    }
}

std::int64_t SaveFileSchema::KindCode(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return 1;
        case ValueKind::Float:
            return 2;
        case ValueKind::Text:
            return 3;
    }
    return 0;
}

std::optional<ValueKind> SaveFileSchema::KindFromCode(std::int64_t code) {
    for (ValueKind kind : {ValueKind::Int, ValueKind::Float, ValueKind::Text}) {
        if (KindCode(kind) == code) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace engine
