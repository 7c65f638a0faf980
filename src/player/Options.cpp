/*
 * Turns the words of the command line into Options, or throws UsageError for values that will not
 * do. Core::CommandLine is told which options take a value and which stand alone; Parse then
 * converts what it finds, with ParseSetting for KEY=VALUE and ParseSize for WxH. Files and single
 * settings stay in separate lists, and nothing is merged here.
 */
#include "player/Options.h"

#include <tuple>

#include "core/CommandLine.h"
#include "core/text/Parse.h"
#include "host/graphics/Texture.h"

namespace Player {

const char* const Usage = R"(usage: velko-player [options]

Boots the app, updates its content, and runs the game's hot-update code.

  --settings FILE       a flat JSON object of settings; of several files the last wins
  --set KEY=VALUE       one setting, over those of the files; the last wins
  --data DIR            where the app keeps its files (default: velko-data)
  --headless            no window and no sound
  --size WxH            of the window or the headless screen (default: 540x960)
  --quit-after SECONDS  quit in order after this long; the status is 3 when the game's code is not running then
  --screenshot FILE     save the last frame as a PNG
  --help

Among the settings: cdn.debug and cdn.release (the update server), tls.caFile, net.reachability (none, carrier or lan),
and the build configuration as build.Version, build.CdnType and so on. The section "Settings" of docs/publishing.md
lists them all. A game declares its own in boot/Settings.json of its folder "app.resources", so that a misspelt one is
named too. Each value is checked before the boot: the player stops, naming the setting, when one will not do.
)";

namespace {

using Core::UsageError;

std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    const size_t equals = text.find('=');
    // The first equals sign splits, so "a=b=c" is the key "a" with the value "b=c". An empty value
    // is allowed, an empty key is not.
    if (equals == 0 || equals == text.npos) throw UsageError("--set takes KEY=VALUE.");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

std::pair<int32_t, int32_t> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Core::Split(text, 'x');
    const auto side = [&](const std::string& digits) {
        // Text that is no number becomes 0 and so fails the same check as a side that is too
        // small.
        const int32_t pixels = Core::ParseNumber<int32_t>(digits).value_or(0);
        // The number of parts is tested here as well, because "540" alone has one part that is
        // both front and back, and would otherwise pass as 540x540.
        if (sides.size() != 2 || pixels < 1 || pixels > Host::Texture::MaxSize)
            throw UsageError("--size takes WxH, such as 540x960.");
        return pixels;
    };
    return {side(sides.front()), side(sides.back())};
}

}  // namespace

Options Options::Parse(std::span<const std::string> words) {
    const Core::CommandLine given(words, {"--settings", "--set", "--data", "--size", "--quit-after", "--screenshot"},
                                  {"--headless"});
    Options options{.settingsFiles = given.All("--settings"),
                    .dataFolder = given.Last("--data").value_or("velko-data"),
                    .screenshot = given.Last("--screenshot"),
                    .headless = given.Has("--headless")};
    for (const std::string& setting : given.All("--set")) options.settings.push_back(ParseSetting(setting));
    std::tie(options.width, options.height) = ParseSize(given.Last("--size").value_or("540x960"));
    if (const auto seconds = given.Last("--quit-after")) {
        options.quitAfter = Core::ParseNumber<float>(*seconds);
        // The negated comparison also catches an empty optional, left by text that is no number,
        // and NaN, since both compare false. Writing it as < 0 would let NaN through.
        if (!(options.quitAfter >= 0)) throw UsageError("--quit-after takes a number of seconds.");
    }
    return options;
}

}  // namespace Player
