/*
 * Declares the host's settings in one table and reads them by it. `ReadDeclared` finds the row for
 * a name, checks a present value against the row's range, and fills the slot from the loaded
 * settings or else from the row's fallback. Forms and fallbacks stand in the table as JSON text,
 * which is parsed for all rows together at the first read and shared from then on.
 */
#include "host/system/DeclaredSetting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/reflection/Json.h"
#include "core/text/Text.h"

namespace Host {
namespace {

/// Up to 2^40 bytes, so that no product of a count and a time can overflow.
constexpr std::array<DeclaredSetting, 22> Declared{{
    {"net.connectSeconds", R"({"number": [0.001, 86400]})", "20"},
    {"net.stallSeconds", R"({"number": [0.001, 86400]})", "30"},
    {"net.lowestBytesPerSecond", R"({"whole": [0, 1099511627776]})", "1024"},
    {"net.maxBodyBytes", R"({"whole": [1, 1099511627776]})", "67108864"},
    {"net.maxMessageBytes", R"({"whole": [1, 1099511627776]})", "4194304"},
    {"tls.caFile", R"("file")", R"("")"},
    {"audio.driver", R"("text")", ""},
    {"socket.host", R"("text")", ""},
    {"app.identifier", R"("text")", R"("com.velko.player")"},
    {"app.version", R"("text")", R"("1.0.0")"},
    {"app.platform", R"(["Android", "IOS", "Desktop"])", R"("Android")"},
    {"device.model", R"("text")", ""},
    {"device.language", R"("language")", R"("English")"},
    {"net.reachability", R"(["none", "carrier", "lan"])", R"("lan")"},
    {"ui.fonts", R"("files")", ""},
    {"screen.insetTop", R"({"number": [0, 100000]})", "0"},
    {"screen.insetBottom", R"({"number": [0, 100000]})", "0"},
    {"render.sortingLayers", R"("text")", R"("Default:BackGround:EffectFar:Member:EffectNear")"},
    {"app.versionCode", R"({"whole": [0, 2147483647]})", "1"},
    {"manifest.*", R"("text")", ""},
    {"property.*", R"("text")", ""},
    {"permission.*", R"(["granted", "denied", "never"])", R"("granted")"},
}};

/// Each declaration's form and fallback as values, parsed once: a reader may run every frame.
struct Parsed {
    Core::Value form;
    // Stays none where the row's text is empty, which `ReadDeclared` takes to mean that the
    // setting cannot be left out.
    Core::Value fallback;
};

const Parsed& ParsedOf(const DeclaredSetting& declared) {
    // Built by the first caller and never freed, so the references handed out stay valid until the
    // process ends.
    static const auto& parsed = *new auto([] {
        std::array<Parsed, Declared.size()> all;
        for (size_t index = 0; index < Declared.size(); ++index) {
            all[index].form = Core::Json::Parse(Declared[index].form);
            if (!Declared[index].fallback.empty()) all[index].fallback = Core::Json::Parse(Declared[index].fallback);
        }
        return all;
    }());
    // The row's place in the table is worked out from its address, so `declared` must be an
    // element of `Declared` itself, as `Of` returns, and not a copy.
    return parsed[static_cast<size_t>(&declared - Declared.data())];
}

}  // namespace

std::span<const DeclaredSetting> DeclaredSetting::All() { return Declared; }

const DeclaredSetting& DeclaredSetting::Of(std::string_view name) {
    // By name first, which costs no allocation: a reader may run every frame.
    const auto* found = std::ranges::find(Declared, name, &DeclaredSetting::name);
    // Only rows with a "*" are tried as patterns, and only after no name was equal, so an exact
    // row wins over a pattern wherever it stands. For example, "permission.camera" equals no row
    // and then matches "permission.*".
    if (found == Declared.end()) {
        found = std::ranges::find_if(Declared, [&](const DeclaredSetting& each) {
            return each.name.find('*') != std::string_view::npos && Core::MatchesWildcards(name, each.name);
        });
    }
    if (found == Declared.end()) throw Core::KeyNotFoundError(Core::Format("No setting \"{0}\" is declared.", name));
    return *found;
}

namespace Settings {

std::string RangeFault(const Core::Value& form, std::string_view name) {
    const auto* kinds = form.TryAs<Core::Value::Map>();
    // Only a form with a range is an object of one entry. Forms such as "text" or a list of
    // allowed values have no bounds to test and give no fault here.
    if (!kinds || kinds->size() != 1) return {};
    const auto& [kind, range] = *kinds->begin();
    const auto& bounds = range.As<Core::Value::List>();
    const double low = bounds.at(0).To<double>();
    const double high = bounds.at(1).To<double>();
    const bool whole = kind == "whole";
    std::optional<double> value;
    try {
        // A value that is no number throws, and is then left empty like a missing one, so both are
        // answered with the range that is wanted.
        value = Find<double>(name);
    } catch (const SettingError&) {
    }
    // Both bounds are allowed values. For "app.versionCode", 1.5 lies between 0 and 2147483647,
    // but truncates to 1 and so is refused as not whole.
    if (value && *value >= low && *value <= high && (!whole || std::trunc(*value) == *value)) return {};
    return Core::Format("{0} from {1} to {2}", whole ? "a whole number" : "a number", low, high);
}

void ReadDeclared(std::string_view name, Core::Slot to) {
    const DeclaredSetting& declared = DeclaredSetting::Of(name);
    const Parsed& parsed = ParsedOf(declared);
    // `RangeFault` counts a missing setting as a fault, but here a missing one may still take its
    // fallback, so it is asked only about a setting that is present.
    if (Has(name)) {
        if (const std::string fault = RangeFault(parsed.form, name); !fault.empty())
            throw SettingError(Core::Format("The setting \"{0}\" must be {1}.", name, fault));
    }
    if (Read(name, to)) return;
    if (parsed.fallback.IsNone()) throw SettingError(Core::Format("The setting \"{0}\" is missing.", name));
    // The fallback is assigned as declared, without a range check, so a new row must keep its own
    // fallback within its form.
    parsed.fallback.AssignTo(to);
}

}  // namespace Settings
}  // namespace Host
