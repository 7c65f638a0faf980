/*
 * Keeps JSON documents in one table of an encrypted SQLite file, keyed by collection and id.
 * Objects become text through the reflection mapper and are filled from it again. The operations
 * hand their SQL to `Run`, which prepares, binds, steps and gathers rows, while `Check` turns
 * SQLite's result codes into exceptions. The constructor has to give the key before a statement
 * reads the file, and has to see that the library encrypts before it creates the table.
 */
#include "host/store/DocumentStore.h"

#include <bit>

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include "core/reflection/Json.h"

namespace Host {
namespace {

// How long a statement that meets another connection's lock keeps trying before it fails as busy.
constexpr int BusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, uint64_t id) {
    // SQLite's integers are signed, so the bits are kept and the number may change: the id 2^64 -
    // 1 is stored as -1. Lookups by equality still match, since no two ids share a pattern.
    return sqlite3_bind_int64(statement, index, std::bit_cast<int64_t>(id));
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind as NULL, which the columns refuse and no comparison matches, so an
    // empty view gets a real pointer. The null destructor tells SQLite not to copy: the text must
    // stay alive until the statement is done, as the arguments of `Run` do.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

}  // namespace

Document Document::Of(Core::Slot object) {
    if (object.type->Kind() == Core::TypeKind::Class && !object.type->IsDescribed())
        throw Core::SerializationError(Core::Format("{0} cannot be stored: it has no description.", object.type));
    return {Core::Json::Write(Core::Mapper::Write(object))};
}

void Document::ReadInto(Core::Slot object) const { Core::Mapper::Read(Core::Json::Parse(json), object); }

void DocumentStore::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    if (code == SQLITE_FULL) throw Core::DiskFullError(Core::Format("Could not use \"{0}\": Disk full.", m_file));
    // A wrong key turns the first page into noise, which SQLite cannot tell from a damaged file.
    const char* why = code == SQLITE_NOTADB ? "the password is wrong, or the file is damaged" : sqlite3_errstr(code);
    throw Core::IoError(Core::Format("Could not use \"{0}\": {1}.", m_file, why));
}

template <class... Values>
std::vector<std::string> DocumentStore::Run(const char* sql, const Values&... values) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, also when binding or stepping throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    // SQLite counts parameters from 1, and the fold below binds from left to right, so values must
    // be passed in the order of their question marks.
    [[maybe_unused]] int index = 0;
    (Check(Bind(statement, ++index, values)), ...);

    std::vector<std::string> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        // An empty value comes back as a null pointer with zero bytes, which makes an empty
        // string.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
    }
    // An error ends the loop just as the last row does. Without this check, the rows gathered so
    // far would pass for the whole result.
    Check(code);
    return rows;
}

DocumentStore::DocumentStore(Core::Path file, std::string_view password)
    : m_file(std::filesystem::absolute(file)), m_database(nullptr, sqlite3_close) {
    if (password.empty()) throw Core::ArgumentError("A document store needs a password.");
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(m_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand out a connection even when opening fails, so it is owned before the code is
    // checked.
    m_database.reset(database);
    Check(opened);
    Check(sqlite3_busy_timeout(database, BusyMilliseconds));
    // A wrong password goes unnoticed here, since the key is first tried when a statement reads
    // the file.
    Check(sqlite3_key(database, password.data(), static_cast<int>(password.size())));

    // With a plain SQLite in the process, the calls above could have gone to that, and nothing would be encrypted.
    if (Run("PRAGMA cipher_version").empty())
        throw Core::IoError(Core::Format("Could not use \"{0}\": the database library does not encrypt.", m_file));

    // Each commit waits until the disk has the data, which the promise about killed processes
    // rests on.
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA temp_store = MEMORY");
    // The primary key is what makes `Insert` fail on a taken id and `Upsert` replace the row.
    Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id INTEGER NOT NULL, body TEXT NOT NULL,"
        " PRIMARY KEY (collection, id))");
}

void DocumentStore::Insert(std::string_view collection, uint64_t id, const Document& document) {
    Run("INSERT INTO documents VALUES (?, ?, ?)", collection, id, document.json);
}

void DocumentStore::Upsert(std::string_view collection, uint64_t id, const Document& document) {
    Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", collection, id, document.json);
}

bool DocumentStore::Update(std::string_view collection, uint64_t id, const Document& document) {
    Run("UPDATE documents SET body = ? WHERE collection = ? AND id = ?", document.json, collection, id);
    // Counts the rows matched by the statement just run, so writing an identical body still
    // answers true. No other change may come in between on this connection.
    return sqlite3_changes(m_database.get()) > 0;
}

bool DocumentStore::Delete(std::string_view collection, uint64_t id) {
    Run("DELETE FROM documents WHERE collection = ? AND id = ?", collection, id);
    return sqlite3_changes(m_database.get()) > 0;
}

bool DocumentStore::Exists(std::string_view collection, uint64_t id) const {
    return !Run("SELECT id FROM documents WHERE collection = ? AND id = ?", collection, id).empty();
}

std::optional<Document> DocumentStore::Find(std::string_view collection, uint64_t id) const {
    auto rows = Run("SELECT body FROM documents WHERE collection = ? AND id = ?", collection, id);
    return rows.empty() ? std::nullopt : std::optional(Document{std::move(rows.front())});
}

std::vector<std::string> DocumentStore::Collections() const {
    return Run("SELECT DISTINCT collection FROM documents ORDER BY collection");
}

void DocumentStore::DropCollection(std::string_view collection) {
    Run("DELETE FROM documents WHERE collection = ?", collection);
}

void DocumentStore::Transaction(const Core::Action& changes) {
    // Takes the write lock at once, so that a competing writer makes this fail before `changes`
    // has run, not halfway through. It stands outside the `try` because there is nothing to roll
    // back yet. A nested call fails here too, as SQLite has no transaction within a transaction.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Unchecked, since some failures have rolled it back already.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Host
