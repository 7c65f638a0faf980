#include "backend/Services.h"

#include "core/DateTime.h"
#include "core/reflection/Json.h"

namespace Backend {

using Map = Core::Value::Map;

void AddServices(Server& server, const ServiceOptions& options) {
    server.ServeFolder("/cdn/", options.cdn);
    server.Route("/api/v1/config", [config = options.config](const Request&) {
        Map current{{"ServerTime", Core::DateTime::UtcNow().UnixSeconds()}};
        for (const auto& [key, value] : config) current.Set(key, value);
        return Response{
            .body = Core::Json::Write(Map{{"code", 0}, {"data", Map{{"jsonStr", Core::Json::Write(current)}}}})};
    });
}

Map PlayerSettings(const Server& server, const Core::Path& caFile) {
    const std::string host = Core::Format("localhost:{0}", server.Port());
    const std::string root = "https://" + host;
    Map settings{
        {"tls.caFile", absolute(caFile).string()}, {"cdn.debug", root + "/cdn/"}, {"cdn.release", root + "/cdn/"}};
    for (const std::string kind : {"debug", "preRelease", "release"}) {
        const std::string prefix = "server." + kind + '.';
        settings.Set(prefix + "gameUrl", root + "/game");
        settings.Set(prefix + "battleUrl", root + "/battle");
        if (kind == "preRelease") continue;
        settings.Set(prefix + "battleRecordUrl", root + "/records");
        settings.Set(prefix + "chatHost", host);
        settings.Set(prefix + "chatUrl", root + "/velkogame/im");
        settings.Set(prefix + "mailUrl", root);
        settings.Set(prefix + "accountUrl", root + "/account");
    }
    return settings;
}

}  // namespace Backend
