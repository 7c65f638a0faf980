#pragma once

#include "core/Delegate.h"
#include "core/reflection/Reflection.h"

/// Moves data between objects and token trees by walking their descriptions. Transient members take no part.
/// For any thread, as long as the objects hold no `Ref`.
namespace Core::Mapper {

/// Nesting beyond this is refused, which also ends a walk round a cycle.
inline constexpr int MaxDepth = 64;

enum class Nulls : bool { Omit, Write };

/// The object as a tree of none, scalars, text, lists and maps.
///
/// A record becomes a map of its readable members in the order described, an enumerator its number, and a list of bytes
/// Base64. `nulls` is about the members of records: a map keeps all its entries.
[[nodiscard]] Value Write(Slot object, Nulls nulls = Nulls::Write);

struct ReadOptions {
    /// For files that we author. A member that the record lacks is an error; a list fills a record's members in order;
    /// and "$type" names the class to make for a pointer. Data from outside is never read this way.
    bool authored = false;

    /// Sees every value first, and answers true when it has filled the slot itself.
    Delegate<bool(const Value& from, Slot to)> intercept;
};

/// Fills `to` from a value.
///
/// A record keeps the members that the map lacks, ignores those that it lacks itself, and matches names exactly or else
/// without regard to case. Lists and maps are replaced. Numbers, bools, text and enumerators convert into each other,
/// halves rounding to even. None empties text, containers and pointers, leaves a record alone, and is no number.
/// Throws `InvalidCastError` or `OverflowError`, naming the place; `to` may then be partly filled.
void Read(const Value& from, Slot to, const ReadOptions& options = {});

/// Copies the fields of one object into another of its type, and with them whatever they hold by value or through a
/// `shared_ptr`. `intercept` sees every pair of slots first, and answers true when it has dealt with them.
void Clone(Slot from, Slot to, const Delegate<bool(Slot from, Slot to)>& intercept = {});

}  // namespace Core::Mapper
