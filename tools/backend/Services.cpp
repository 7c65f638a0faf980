/*
 * Wires the services to a server's routes and builds the settings that lead a player to them. The
 * paths in both functions must agree: a route moved in `AddServices` needs its address changed in
 * `PlayerSettings`.
 */
#include "backend/Services.h"

#include "backend/ChatService.h"
#include "backend/MailService.h"

namespace Backend {

void AddServices(Server& server, const ServiceOptions& options) {
    // The routes own the services, and only the server's thread runs them.
    const auto accounts = std::make_shared<Accounts>();
    // Login and chat share one `Accounts` object; separate ones would not see each other's state.
    const auto chat = std::make_shared<ChatService>(accounts);
    server.ServeFolder("/cdn/", options.cdn);
    server.Route("/game/login", Core::Bind(accounts, &Accounts::Login));
    server.Route("/api/v1/*", Core::Bind(std::make_shared<MailService>(options.config), &MailService::Answer));
    server.Route("/velkogame/im/*", Core::Bind(chat, &ChatService::Answer));
    server.RouteSocket("/",
                       {.onMessage = Core::Bind(chat, &ChatService::OnFrame),
                        .onClosed = [chat](const std::shared_ptr<Peer>& peer, uint16_t) { chat->OnClosed(*peer); }});
}

Map PlayerSettings(const Server& server, const Core::Path& caFile) {
    const std::string host = Core::Format("localhost:{0}", server.Port());
    const std::string root = "https://" + host;
    // The path to the root is made absolute, so that a player started in another folder still
    // finds it.
    Map settings{
        {"tls.caFile", absolute(caFile).string()}, {"cdn.debug", root + "/cdn/"}, {"cdn.release", root + "/cdn/"}};
    for (const std::string kind : {"debug", "preRelease", "release"}) {
        const std::string prefix = "server." + kind + '.';
        settings.Set(prefix + "gameUrl", root + "/game");
        settings.Set(prefix + "battleUrl", root + "/battle");
        // This kind gets only the game and battle addresses; the settings below are written for
        // "debug" and "release".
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
