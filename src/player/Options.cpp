#include "player/Options.h"

#include "core/OrderedMap.h"
#include "core/text/Format.h"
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
  --quit-after SECONDS  quit in order after this long
  --screenshot FILE     save the last frame as a PNG
  --help

Among the settings: cdn.debug and cdn.release (the update server), tls.caFile, net.reachability (none, carrier or lan),
and the build configuration as build.Version, build.CdnType and so on. docs/publishing.md has them all.
)";

namespace {

// Each answers false for a value that it cannot take.

bool TakeSetting(Options& options, const std::string& value) {
    const size_t equals = value.find('=');
    if (equals == 0 || equals == value.npos) return false;
    options.settings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    return true;
}

bool TakeSize(Options& options, const std::string& value) {
    const std::vector<std::string> sides = Core::Split(value, 'x');
    options.width = Core::ParseNumber<int32_t>(sides.front()).value_or(0);
    options.height = Core::ParseNumber<int32_t>(sides.back()).value_or(0);
    const auto fits = [](int32_t side) { return side >= 1 && side <= Host::Texture::MaxSize; };
    return sides.size() == 2 && fits(options.width) && fits(options.height);
}

struct ValuedOption {
    std::string_view form;
    bool (*take)(Options& options, const std::string& value);
};

const Core::OrderedMap<std::string, ValuedOption> valuedOptions{
    {"--settings",
     {"FILE",
      [](Options& options, const std::string& value) { return !options.settingsFiles.emplace_back(value).empty(); }}},
    {"--set", {"KEY=VALUE", TakeSetting}},
    {"--data",
     {"DIR", [](Options& options, const std::string& value) { return !(options.dataFolder = value).empty(); }}},
    {"--size", {"WxH, such as 540x960", TakeSize}},
    {"--quit-after",
     {"SECONDS", [](Options& options,
                    const std::string& value) { return (options.quitAfter = Core::ParseNumber<float>(value)) >= 0; }}},
    {"--screenshot",
     {"FILE", [](Options& options, const std::string& value) { return !options.screenshot.emplace(value).empty(); }}},
};

}  // namespace

Options Options::Parse(std::span<const std::string> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (const ValuedOption* option = valuedOptions.Find(name)) {
            if (++word == words.end() || !option->take(options, *word)) {
                throw Core::ArgumentError(Core::Format("{0} takes {1}.", name, option->form));
            }
        } else {
            throw Core::ArgumentError(
                Core::Format("There is no option \"{0}\"; --help lists them.", name.substr(0, name.find('='))));
        }
    }
    return options;
}

}  // namespace Player
