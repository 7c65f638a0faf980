#pragma once

#include <memory>
#include <string_view>

#include "core/reflection/Reflection.h"

namespace Velko::Base {

/// Values under text keys, with typed reads that never fail. Main thread only.
class DataBlackBoard {
public:
    virtual ~DataBlackBoard() = default;

    /// The map is shared, not copied; none counts as an empty one.
    void SetupBlackBoard(std::shared_ptr<Core::Value::Map> data);

    /// Replaces the values by the members of a JSON object. Any other text is logged, and changes nothing.
    void FromJson(std::string_view jsonStr);

    /// The value, converted as `Value::To` does. A null gives the default, and so, with a log line, do a missing key
    /// and a value that does not convert.
    template <class T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue) const {
        T value{};
        return Read(key, Core::Slot::Of(value)) ? value : defaultValue;
    }
    [[nodiscard]] std::string Get(std::string_view key, const char* defaultValue) const {
        return Get<std::string>(key, defaultValue);
    }

    /// `Get` for a type that is known only at run time: false where that gives the default.
    bool Read(std::string_view key, Core::Slot to) const;

protected:
    /// Called after each replacement.
    virtual void OnDataRefresh() {}

    std::shared_ptr<Core::Value::Map> mBlackBoard = std::make_shared<Core::Value::Map>();
};

}  // namespace Velko::Base
