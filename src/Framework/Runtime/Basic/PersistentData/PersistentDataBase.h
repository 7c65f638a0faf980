#pragma once

#include <cstdint>
#include <string>

#include "core/reflection/Reflection.h"

namespace Framework {

/// The base of every saved class. What is saved is what the class describes, as one document for each user.
class PersistentDataBase {
    VELKO_CLASS(PersistentDataBase);

public:
    virtual ~PersistentDataBase() = default;

    /// Where it is saved and loaded. It is asked before the object is filled.
    [[nodiscard]] virtual std::string CollectionName() const = 0;

    /// One of the two is called on registration, with `UserId` set: for a user without a document, or after loading.
    virtual void OnCreate() = 0;
    virtual void OnInit() = 0;

    [[nodiscard]] bool IsDirty() const { return m_isDirty; }

    /// Has the next autosave pass save it. Main thread only, as is the object: off it the mark is refused and logged,
    /// with the collection's name, since the save would copy members that the other thread is still writing.
    void Dirty();

    /// Queues a snapshot now, dirty or not.
    void SaveData();

    uint64_t UserId = 0;

private:
    friend class PersistentDataManager;  // Which clears the mark of an object that it no longer saves.

    bool m_isDirty = false;
};

}  // namespace Framework
