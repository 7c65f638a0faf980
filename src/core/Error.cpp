/*
 * Turns whatever a handler has caught into a `std::exception` and gives it a text for the log.
 */
#include "core/Error.h"

#include "core/reflection/Type.h"

namespace Core {

const std::exception& CurrentFailure() {
    static const UnknownError unknown("An exception of unknown type.");
    try {
        // Rethrowing recovers the type that `catch (...)` hides; with no exception being handled
        // it would end the process.
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& failure) {
        return failure;  // The caller's handler keeps it alive.
    } catch (...) {
        return unknown;
    }
}

std::string Describe(const std::exception& failure) { return TypeOf(failure).Name() + ": " + failure.what(); }

}  // namespace Core
