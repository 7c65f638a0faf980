#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/File.h"
#include "core/reflection/Type.h"

struct sqlite3;

namespace Host {

/// A snapshot of an object, which no longer refers to it.
struct Document {
    /// Throws `SerializationError` for a class without a description, whose members would be lost.
    [[nodiscard]] static Document Of(Core::Slot object);

    /// Fills the object by the rules of `Core::Mapper`, and throws when the document does not fit its type.
    void ReadInto(Core::Slot object) const;

    std::string json;
};

/// One encrypted file of documents, by collection name and id. A collection exists while it holds a document.
///
/// A change is on the disk when its call returns, and happens whole or not at all, also when the process is killed.
/// Every failure is an `IoError` that names the file. For one thread at a time.
class DocumentStore {
public:
    /// Creates a missing file. One that is damaged, or has another password, is refused and left as it is.
    /// An empty password is an `ArgumentError`.
    DocumentStore(Core::Path file, std::string_view password);

    /// Fails when the id is taken.
    void Insert(std::string_view collection, uint64_t id, const Document& document);
    void Upsert(std::string_view collection, uint64_t id, const Document& document);

    /// Both answer whether there was such a document.
    bool Update(std::string_view collection, uint64_t id, const Document& document);
    bool Delete(std::string_view collection, uint64_t id);

    [[nodiscard]] bool Exists(std::string_view collection, uint64_t id) const;
    [[nodiscard]] std::optional<Document> Find(std::string_view collection, uint64_t id) const;

    /// Sorted by name.
    [[nodiscard]] std::vector<std::string> Collections() const;
    void DropCollection(std::string_view collection);

    /// Makes one change, with one wait for the disk, of all that `changes` makes; or none when it throws.
    void Transaction(const Core::Action& changes);

private:
    /// Gives the first column of each row.
    template <class... Values>
    std::vector<std::string> Run(const char* sql, const Values&... values) const;
    void Check(int code) const;

    Core::Path m_file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace Host
