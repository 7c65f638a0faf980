/*
 * Runs the back ends as a program until a signal ends it. `Run` checks the options, blocks the
 * signals, starts the server, adds routes and faults, and only then writes the settings file and
 * waits. That order matters: whoever sees the new file finds a server that is ready, with its
 * faults in force.
 */
#include <climits>
#include <csignal>

#include <fmt/core.h>

#include "backend/SealedEcho.h"
#include "backend/Services.h"
#include "core/CommandLine.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"

namespace {

constexpr std::string_view Usage = R"(usage: velko-backend --cdn FOLDER --tls FOLDER --write-settings FILE [--port N]
                     [--misbehave PATTERN=KIND[@BYTES][,TIMES]]...

Serves a game's back ends on this machine, over TLS and from memory: published content, remote configuration, a login,
mail, chat and an echo of sealed bodies. It runs until it gets SIGINT or SIGTERM.

  --cdn FOLDER           what velko-pack has published
  --tls FOLDER           holds ca.pem, server.pem and server.key for localhost; they are made when missing or expired
  --write-settings FILE  gets the settings that point a player here, as soon as the server listens
  --port N               the loopback port (by default a free one)
  --misbehave ...        spoils the answers to the paths that match PATTERN ("*" is any run of characters): KIND is
                         stall, cut or reset after BYTES of the body (none: before the head), short (only BYTES of the
                         body, announced as all of it) or garbage (noise in place of the body); TIMES limits how many
)";

/// Reads PATTERN=KIND[@BYTES][,TIMES].
void Misbehave(Backend::Server& server, const std::string& text) {
    const size_t equals = text.rfind('=');
    const size_t comma = text.find(',', equals == text.npos ? 0 : equals);
    // Without "=", `equals + 1` wraps to 0, so this parses from the start instead of throwing; the
    // check below then refuses the text. Without a comma the count runs past the end, and `substr`
    // stops there.
    const auto fault = Backend::Fault::Parse(std::string_view(text).substr(equals + 1, comma - equals - 1));
    const auto times = comma == text.npos ? std::optional(INT_MAX) : Core::ParseNumber<int>(text.substr(comma + 1));
    if (equals == 0 || equals == text.npos || !fault || !times || *times < 1)
        throw Core::UsageError("--misbehave takes PATTERN=KIND[@BYTES][,TIMES], such as /cdn/*=cut@100,2.");
    server.Misbehave(text.substr(0, equals), *fault, *times);
}

// Turns only a port that cannot be had into a usage error with advice; other failures pass through
// as they are.
std::unique_ptr<Backend::Server> Listen(const Backend::Server::Options& options) {
    try {
        return std::make_unique<Backend::Server>(options);
    } catch (const Backend::PortError& failure) {
        throw Core::UsageError(
            Core::Format("{0} Choose another with --port N, or leave --port out to take a free one.", failure.what()));
    }
}

int Run(const std::vector<std::string>& words) {
    const Core::CommandLine options(words, {"--cdn", "--tls", "--write-settings", "--port", "--misbehave"});
    const Core::Path cdn = options.One("--cdn");
    const Core::Path tls = options.One("--tls");
    const Core::Path settingsFile = options.One("--write-settings");
    // The type sets the range: 65536 does not fit and is refused, while 0, the default, lets the
    // system choose.
    const auto port = Core::ParseNumber<uint16_t>(options.Last("--port").value_or("0"));
    if (!port) throw Core::UsageError("--port takes a number from 0 to 65535.");
    if (!is_directory(cdn)) throw Core::IoError(Core::Format("There is no folder {0}.", cdn.string()));

    // Blocked before the server's thread starts, so that only `sigwait` gets them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask. Were it set after `Listen`, a signal could reach a server
    // thread and end the process without the orderly close.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Nothing here asks for past requests, and keeping them would make memory grow for as long as
    // the program runs.
    const auto server = Listen({.certificate = Backend::Certificate::LoadOrMake(tls), .port = *port, .records = false});
    Backend::AddServices(*server, {.cdn = cdn});
    const auto echo = std::make_shared<Backend::SealedEcho>();
    server->Route("/game/echo", Core::Bind(echo, &Backend::SealedEcho::Answer));
    for (const std::string& misbehaviour : options.All("--misbehave")) Misbehave(*server, misbehaviour);

    Core::Value::Map settings = Backend::PlayerSettings(*server, Backend::Certificate::RootFile(tls));
    // The echo's keys are made anew in each run, so a settings file from an earlier run does not
    // fit this one.
    for (const auto& [name, key] : echo->PlayerSettings()) settings.Set(name, key);
    Core::ReplaceFile(absolute(settingsFile), Core::AsBytes(Core::Json::WriteIndented(settings) + '\n'));
    fmt::print("Listening on {}\n", server->Url());
    // Output to a pipe is buffered, and without the flush the line could stay unseen while
    // `sigwait` blocks.
    std::fflush(stdout);

    int received = 0;
    // `sigwait` returns 0 once a signal arrives, which becomes the result of `Run`. Leaving the
    // function then destroys the server and closes its connections.
    return sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) { return Core::RunProgram("velko-backend", Usage, {argv + 1, argv + argc}, Run); }
