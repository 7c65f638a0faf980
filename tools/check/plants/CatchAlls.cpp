// What `tools/check/catch-alls` must refuse (each line marked "refused") and let pass. It is read by the check itself,
// never built.
#include <exception>
#include <functional>
#include <string>

#include "core/Error.h"

namespace {

void Log(const std::string&) {}
void Work() {}

void Plants(const std::function<void(const std::exception&)>& onFailure) {
    try {
        Work();
    } catch (...) {  // refused: nothing
    }
    try {
        Work();
    } catch (...) {  // refused: only a line of its own
        Log("failed");
    }
    try {
        Work();
    } catch (...) {  // refused: the funnel named in a comment, Core::CurrentFailure()
    }
    try {
        Work();
    } catch (...) {  // refused: the funnel on one branch only
        if (onFailure) onFailure(Core::CurrentFailure());
    }
    try {
        Work();
    } catch (...) {  // refused: a throw in a lambda that is never called
        [[maybe_unused]] const auto again = [] { throw; };
    }
    try {
        Work();
    } catch (...) {  // refused: a brace in a string, and the next block's throw
        Log("{");
    }
    try {
        Work();
    } catch (...) {
        throw;
    }
    try {
        Work();
    } catch (...) {  // refused: a nested catch that goes through the funnel, where this one does not
        try {
            Work();
        } catch (...) {
            Log(Core::CurrentFailure().what());
        }
    }
}

void Passes(const std::function<void(const std::exception&)>& onFailure) {
    try {
        Work();
    } catch (...) {
        Log(Core::CurrentFailure().what());
    }
    try {
        Work();
    } catch (...) {
        const std::exception& failure = Core::CurrentFailure();
        if (onFailure) onFailure(failure);
    }
    try {
        Work();
    } catch (...) {
        [[maybe_unused]] const std::exception_ptr kept = std::current_exception();
    }
    [[maybe_unused]] const auto inLambda = [] {
        try {
            Work();
        } catch (...) {
            throw;
        }
    };
}

}  // namespace

void CatchAllPlants() {
    Plants({});
    Passes({});
}
