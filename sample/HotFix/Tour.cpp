/*
 * Drives the sample through injected clicks, keys and text, and polls once a frame for what should
 * then show. `Play` is one tour across a restart: `BeforeRestart` leaves the gold among the
 * settings, where the next load finds it and goes on with `AfterRestart`. `Restart` keeps its
 * count of rounds in the same way and takes a census at the start of each. A wait that runs out
 * throws from `Expect`; the two entry points catch that and turn it into `Fail`, which quits with
 * 1.
 */
#include "Tour.h"

#include <fstream>
#include <map>
#include <sstream>

#include "BattleView.h"
#include "Framework/Runtime/Basic/SocketNet/ISocketNet.h"
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "SettingsScreen.h"
#include "core/Console.h"
#include "core/Event.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "host/delivery/AssetDelivery.h"
#include "host/display/Screen.h"
#include "host/input/Input.h"
#include "host/loop/Wait.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"
#include "host/ui/InputField.h"
#include "host/ui/Interaction.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"

namespace HotFix::Tour {
namespace {

using namespace std::chrono_literals;
using Object = Ref<Host::SceneObject>;
using Velko::UI::CN::VelkoUIModule;

/// A reloaded module has fresh statics, so what must outlast the restart is kept among the settings.
constexpr const char* GoldBeforeRestart = "sample.goldBeforeRestart";
// The number of rounds that `Restart` has behind it. Absent counts as 0.
constexpr const char* RestartsDone = "sample.restartsDone";
constexpr const char* WatchingErrors = "sample.watchingErrors";
// Bounds a single wait in `Expect`, not the tour as a whole.
constexpr auto Patience = 60s;
constexpr auto PopIn = 700ms;

void Say(std::string_view line) { Core::Console::Print(Core::LogKind::Log, Core::Format("sample: {0}", line)); }

// Does not stop its caller: a coroutine that should go no further has to return by itself, as
// `AfterRestart` does.
void Fail(std::string_view why) {
    Core::Console::Print(Core::LogKind::Error, Core::Format("sample: tour failed: {0}", why));
    Host::Application::Quit(1);
}

// Tests before it waits, so a condition that already holds costs no frame. Both parameters are
// taken by value because the coroutine needs them across its suspensions. Whatever `holds`
// captures by reference must outlive the wait, as it does where the caller awaits the task on the
// spot.
Core::Task<> Expect(std::string what, Core::Delegate<bool()> holds) {
    // Real time: the time scale that `Battle` sets does not touch this clock.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw Core::Error("waited in vain for " + what);
        co_await Host::NextFrame();
    }
}

/// Empty unless it is shown.
Object Find(ScreenId screen, std::string_view path) {
    const auto view = GameApp::View->GetViewModule(screen);
    const Object found = view ? view->Owner()->Find(path) : nullptr;
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// Not a coroutine itself: it hands on the task of `Expect`, and its own parameters are gone by the
// time that task resumes. The lambda must therefore capture by value. Comparing the beginning lets
// "Logged in as guest-" fit whatever follows it, while "10 gold" still does not fit "100 gold".
Core::Task<> ExpectText(ScreenId screen, std::string path, std::string beginning) {
    return Expect(Core::Format("\"{0}\" at {1}/{2}", beginning, screen, path), [=] {
        const Object label = Find(screen, path);
        return label && label->GetComponent<Host::Text>()->GetText().starts_with(beginning);
    });
}

Core::Task<> Click(Object target) {
    Host::Input::InjectClick(Host::Interaction::ScreenPointOf(target));
    co_await Host::Delay(250ms);  // Longer than a button's debounce.
}

Core::Task<> Click(ScreenId screen, std::string path) {
    co_await Expect(Core::Format("{0}/{1}", screen, path), [&] { return static_cast<bool>(Find(screen, path)); });
    // Looked up anew, since the wait tells that the object is there but does not return it.
    co_await Click(Find(screen, path));
}

Core::Task<> GoBack(ScreenId screen) {
    co_await Click(screen, "Back");
    co_await Expect("the screen to close", [screen] { return !GameApp::View->IsOpened(screen); });
}

void Photograph(const std::string& name) {
    const auto folder = Host::Settings::Find("sample.screenshots");
    // Without a folder in the settings, the tour runs the same but takes no pictures.
    if (!folder) return;
    std::filesystem::create_directories(*folder);
    Host::Screen::SaveCapture(Core::Path(*folder) / (name + ".png"));
}

Core::Task<> LogIn() {
    co_await Click(ScreenId::Home, "Menu/Login");
    co_await ExpectText(ScreenId::Home, "Status", "Logged in as guest-");
    // The status line does not vouch for the chat's connection, which has a login of its own.
    co_await Expect("the chat's login", [] { return GameApp::SocketNet->LoginSuccess(); });
}

Core::Task<> Request() {
    co_await Click(ScreenId::Home, "Menu/Request");
    co_await ExpectText(ScreenId::Home, "Status", "The server answered");
}

/// Reads the welcome mail and claims its gold, unless that was done before: by this player on a kept data folder,
/// served by the same back end, or before a restart.
Core::Task<> Mail(int64_t goldBefore) {
    co_await Click(ScreenId::Home, "Menu/Mail");
    co_await Expect("the welcome mail", [] { return static_cast<bool>(Find(ScreenId::Mail, "welcome/State")); });
    co_await Host::NextFrame();  // Where the screen shows the mail's state.
    const auto state = [] { return Find(ScreenId::Mail, "welcome/State")->GetComponent<Host::Text>()->GetText(); };
    // Read before the first click, because claiming changes the label, and the gold to expect at
    // the end depends on how it was at the start.
    const bool claimed = state() == "Claimed";
    if (!claimed) {
        const bool unread = state() == "New";
        co_await Click(ScreenId::Mail, "welcome");
        co_await ExpectText(ScreenId::Mail, "Letter/Content", "Here is some gold");
        // Reading turns "New" into an empty label. A mail that was read earlier but not claimed
        // has no such change to wait for.
        if (unread) co_await Expect("the mail to be read", [&] { return state().empty(); });
        Photograph("mail");
        co_await Click(ScreenId::Mail, "Letter/Claim");
        co_await ExpectText(ScreenId::Mail, "welcome/State", "Claimed");
    }
    co_await GoBack(ScreenId::Mail);
    // With 0 gold before and an unclaimed mail, this waits for "100 gold". After the restart, with
    // 100 kept and the mail claimed, it waits for "100 gold" again.
    co_await ExpectText(ScreenId::Home, "Gold", Core::Format("{0} gold", goldBefore + (claimed ? 0 : 100)));
}

Core::Task<> Chat() {
    co_await Click(ScreenId::Home, "Menu/Chat");
    // The input field becoming interactable is taken as the sign that the group is joined.
    co_await Expect("the group to be joined", [] {
        const Object input = Find(ScreenId::Chat, "Input");
        return input && input->GetComponent<Host::InputField>()->IsInteractable();
    });
    const std::vector<std::string> lines{"Hello, world!", "大家好！", "Who is up for a battle?"};
    for (int32_t count = 0; const std::string& line : lines) {
        co_await Click(ScreenId::Chat, "Input");
        // The injected text names no field, hence the click on the input just before.
        Host::Input::Inject(Host::TextInput{line});
        // The first line is sent with the Return key and the other two with the button, so both
        // ways are exercised.
        if (++count == 1) {
            Host::Input::InjectKeyPress(Host::Key::Return);
        } else {
            co_await Click(ScreenId::Chat, "Send");
        }
        co_await Expect("the line to come back", [&] {
            const auto shown = Find(ScreenId::Chat, "Lines")->Children();
            // The count must match exactly. The list has to be empty at the start, and a line that
            // came back twice would make the wait run out.
            return std::ssize(shown) == count &&
                   shown.back()->Find("Text")->GetComponent<Host::Text>()->GetText() == line;
        });
    }
    Photograph("chat");
    co_await GoBack(ScreenId::Chat);
}

Core::Task<> Settings() {
    co_await Click(ScreenId::Home, "Menu/Settings");
    co_await Expect("the settings", [] {
        const auto* screen = VelkoUIModule::Get().AllUIs().Find(SettingsPopup::Id);
        // Being listed is not enough: the panel is used only once the state is `Open`.
        return screen && (*screen)->State() == Velko::UI::CN::GameUIState::Open;
    });
    // This screen belongs to the binding library and not to `GameApp::View`, which `Find` asks, so
    // the panel is taken from the asset's instance.
    const Object panel = VelkoUIModule::Get().AllUIs().At(SettingsPopup::Id)->Asset->GetAssetInstance()->Find("Panel");
    co_await Host::Delay(PopIn);
    // The first pass turns Chinese on and the sound off, the second turns both back, so that later
    // steps meet the English texts again. This needs a start in English with the sound on;
    // otherwise the first pass waits for the wrong state.
    for (const bool flipped : {true, false}) {
        co_await Click(panel->Find("Chinese"));
        co_await ExpectText(ScreenId::Home, "Menu/Mail/Label", flipped ? "邮件" : "Mail");
        if (flipped) Photograph("settings");
        co_await Click(panel->Find("Sound"));
        co_await Expect("the sound to switch", [=] { return GameApp::Sound->IsSoundEffectOpen() != flipped; });
    }
    co_await Click(panel->Find("Close"));
    // The reference tests false once its object is destroyed.
    co_await Expect("the settings to close", [panel] { return !panel; });
}

Core::Task<Core::Value> Battle() {
    const auto report = [] {
        const auto view = GameApp::View->GetViewModule<BattleView>(ScreenId::Battle);
        return view ? view->Report() : Core::Value();
    };
    co_await Click(ScreenId::Home, "Menu/Battle");
    // Set for the game as a whole, so it is put back to 1 when the battle is over.
    GameApp::SetTimeScale(4);
    // Without a view the report is none, which has to be ruled out before its fields are read.
    co_await Expect("the fight to begin", [&] { return !report().IsNone() && report()["ticks"].To<int32_t>() >= 110; });
    Photograph("battle");
    co_await Expect("the battle to end", [&] { return report()["over"] == true; });
    GameApp::SetTimeScale(1);
    // Taken before going back, while the view that gives the report is still open.
    const Core::Value last = report();
    co_await GoBack(ScreenId::Battle);
    co_return last;
}

/// Opens a screen from the home screen's menu, waits for one of its objects, and goes back.
Core::Task<> Visit(ScreenId screen, std::string path) {
    // The screen's name doubles as that of its menu item: `Mail` gives "Menu/Mail".
    co_await Click(ScreenId::Home, Core::Format("Menu/{0}", screen));
    co_await Expect(Core::Format("{0}/{1}", screen, path), [&] { return static_cast<bool>(Find(screen, path)); });
    co_await GoBack(screen);
}

Core::Task<> BeforeRestart(std::shared_ptr<Profile> profile) {
    Photograph("start");
    co_await LogIn();
    Say("login ok");
    co_await Request();
    Say("request ok");
    co_await Mail(profile->gold);
    Photograph("home");
    Say("mail ok");
    co_await Chat();
    Say("chat ok");
    co_await Settings();
    Say("settings ok");
    const Core::Value battle = co_await Battle();
    Say(Core::Format("battle checksum {0} after {1} ticks", battle["checksum"], battle["ticks"]));

    // Must be stored before the click, since its presence is what sends the next `Play` to
    // `AfterRestart`.
    Host::Settings::Set(GoldBeforeRestart, profile->gold);
    co_await Click(ScreenId::Home, "Menu/Restart");
    // The next load takes over from here. If neither a restart nor a quit comes, the wait runs out
    // and `Play` fails the tour.
    co_await Expect("the restart to end the tour", &Host::Application::QuitRequested);
}

/// The process's open descriptors, its resident memory now and at its peak, and the bytes of its anonymous files (the
/// loaded modules) that it maps.
struct Footprint {
    int32_t descriptors = 0;
    int64_t residentKiB = 0;
    int64_t peakResidentKiB = 0;
    int64_t memfdKiB = 0;
};

Footprint FootprintNow() {
    Footprint footprint;
    // The directory being read has a descriptor of its own, which is counted in. It adds the same
    // one to each census, so comparisons hold.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++footprint.descriptors;
    }
    // An anonymous file outlives its descriptor while it is mapped. Lines such as
    // "7f0a3e8e9000-7f0a3e8ea000 r-xp 00001000 00:01 30812   /memfd:HotFix (deleted)": each file counts up to the end
    // of the furthest of its mappings.
    std::map<std::string, uint64_t> mappedEnds;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        uint64_t start = 0, end = 0, offset = 0;
        char dash = 0;
        std::string permissions, device, inode, path;
        // `std::hex` stays in force for the three numbers, while device and inode are read as
        // text, being no more than a key. The path ends at the space before "(deleted)", and stays
        // empty on lines that have none.
        fields >> std::hex >> start >> dash >> end >> permissions >> offset >> device >> inode >> path;
        if (!path.starts_with("/memfd:")) continue;
        // Keyed by device and inode, as two files may bear the same name. A new key starts at 0.
        uint64_t& furthest = mappedEnds[device + " " + inode];
        // In the example above, the offset 0x1000 and a length of 0x1000 give 0x2000, so 8 KiB.
        // Taking the furthest end instead of a sum keeps a part that is mapped twice from counting
        // twice.
        furthest = std::max(furthest, offset + end - start);
    }
    for (const auto& [file, end] : mappedEnds) footprint.memfdKiB += static_cast<int64_t>(end / 1024);
    // Lines such as "VmRSS:     1234 kB".
    const auto kibOf = [](std::string_view line) {
        // Both labels are six characters long, and " kB" is three. The example has 18 characters,
        // so the 9 from index 6 on are taken, which trim to "1234".
        return Core::ParseNumber<int64_t>(Core::Trim(line.substr(6, line.size() - 9))).value_or(0);
    };
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) footprint.residentKiB = kibOf(line);
        if (line.starts_with("VmHWM:")) footprint.peakResidentKiB = kibOf(line);
    }
    return footprint;
}

Core::Task<> AfterRestart(int64_t gold) {
    co_await ExpectText(ScreenId::Home, "Gold", Core::Format("{0} gold", gold));
    co_await LogIn();
    co_await Mail(gold);  // Claimed before the restart: its gold is not given twice.
    Say("restart ok");
    if (const auto folder = Host::Settings::Find("sample.screenshots")) Say("the pictures are in " + *folder);
    // The teardown only frees, so the peak so far is the tour's.
    const int64_t peakMiB = (FootprintNow().peakResidentKiB + 1023) / 1024;
    // The peak is rounded up, so that even one KiB too many shows: 204801 KiB become 201 MiB,
    // which breaks a limit of 200.
    Say(Core::Format("at most {0} MiB were resident", peakMiB));
    if (const auto limit = Host::Settings::Find<int64_t>("sample.residentLimit"); limit && peakMiB > *limit) {
        Fail(Core::Format("more than the limit of {0} MiB were resident", *limit));
        co_return;
    }
    Host::Application::AtShutdown([] {  // So that it follows whatever the teardown logs.
        // A failure during the teardown changes the exit status, and then this line is not
        // written.
        if (Host::Application::ExitStatus() == 0) Say("tour ok");
    });
    GameApp::Quit();
}

/// What must stay flat from one restart to the next, apart from what is kept on purpose, and the greeting, which shows
/// a hot update without a window.
void Census(int32_t restarts) {
    int32_t threads = 0;
    // The kernel keeps one entry here for each thread of the process.
    for ([[maybe_unused]] const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
    const Object greeting = Find(ScreenId::Home, "Greeting");
    const Footprint footprint = FootprintNow();
    Say(
        Core::Format("after restart {0}: {1} objects, {2} loads, {3} delegates, {4} threads, {5} descriptors, {6} KiB "
                     "resident, {7} KiB in memfds; the home screen says \"{8}\"",
                     restarts, Core::Tracked::LiveCount(), Host::AssetDelivery::LiveLoads(), Core::LiveDelegates(),
                     threads, footprint.descriptors, footprint.residentKiB, footprint.memfdKiB,
                     greeting ? greeting->GetComponent<Host::Text>()->GetText() : ""));
}

/// With "sample.editionFile" set, the restart after this many waits until that file names its number: until the
/// edition of the code that it is to take has been published.
Core::Task<> AwaitEdition(int32_t restart) {
    const auto file = Host::Settings::Find("sample.editionFile");
    if (!file) co_return;
    co_await Expect(Core::Format("edition {0} to be published", restart), [path = *file, restart] {
        // Opened anew at each poll. While the file is missing or holds no number, the read fails
        // and the wait goes on. A later edition than the awaited one will do as well.
        std::ifstream published(path);
        int32_t edition = 0;
        return published >> edition && edition >= restart;
    });
}

}  // namespace

void FailOnErrorLines() {
    if (Host::Settings::Has(WatchingErrors)) return;  // The first load's handler is still there.
    Host::Settings::Set(WatchingErrors, true);
    Core::Console::MessageReceived().Add([](const std::string& message, const std::string&, Core::LogKind kind) {
        if (kind != Core::LogKind::Log && kind != Core::LogKind::Warning) Fail("an error line: " + message);
    });
}

Core::Task<> Play(std::shared_ptr<Profile> profile) {
    try {
        co_await Host::Delay(PopIn);
        const auto gold = Host::Settings::Find<int64_t>(GoldBeforeRestart);
        // The test is for presence, not for the amount: a stored 0 also means that the restart has
        // happened.
        co_await (gold ? AfterRestart(*gold) : BeforeRestart(profile));
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

Core::Task<> Restart() {
    try {
        co_await Host::Delay(PopIn);
        const auto done = Host::Settings::GetOr<int32_t>(RestartsDone, 0);
        // Comes before the test for the end, so the last load is covered too: with
        // "sample.restarts" at 2, there is a census for 0, 1 and 2.
        Census(done);
        if (done == Host::Settings::GetOr<int32_t>("sample.restarts", 50)) {
            GameApp::Quit();
            co_return;
        }
        co_await LogIn();
        co_await Request();
        co_await Visit(ScreenId::Mail, "welcome/State");
        co_await Visit(ScreenId::Chat, "Input");
        co_await Settings();
        co_await Battle();
        co_await AwaitEdition(done + 1);
        // Stored before the click, because the restart ends this load. Without it, the next load
        // would count the same round again.
        Host::Settings::Set(RestartsDone, done + 1);
        co_await Click(ScreenId::Home, "Menu/Restart");
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

}  // namespace HotFix::Tour
