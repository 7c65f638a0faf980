#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"

namespace Velko::Http {

/// Builds a path with its query. Values are escaped, keys are not; a parameter with an empty key or value is dropped.
class PathObject {
public:
    explicit PathObject(std::string path) : urlPath(std::move(path)) {}
    virtual ~PathObject() = default;

    /// The keywords in the order first set, then the list keywords.
    [[nodiscard]] virtual std::string GetRequestUrl() const;

    /// Sets or replaces a parameter.
    virtual void AddKeyword(const std::string& key, const std::string& value);

    /// Adds a parameter whose key may repeat.
    virtual void AddListKeyword(const std::string& key, const std::string& value);

    /// Sets a parameter to the texts that are not empty, joined.
    virtual void AddArray(const std::string& key, std::vector<std::string> texts, std::string_view separator = ",");

    [[nodiscard]] static std::string EscapeURL(std::string_view text);
    [[nodiscard]] static std::string UnEscapeURL(std::string_view text);

protected:
    std::string urlPath;
    Core::OrderedMap<std::string, std::string> requestKey;
    std::vector<std::string> listKeyword;
};

/// The same behind a server's address and a "/". No slash is trimmed.
class RequestPathObjectBase : public PathObject {
public:
    RequestPathObjectBase(std::string server, std::string path)
        : PathObject(std::move(path)), serverUrl(std::move(server)) {}

    [[nodiscard]] std::string GetRequestUrl() const override { return serverUrl + '/' + PathObject::GetRequestUrl(); }

protected:
    std::string serverUrl;
};

}  // namespace Velko::Http
