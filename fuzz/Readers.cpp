// Feeds each reader of outside bytes whatever libFuzzer makes of its sample. A reader may refuse an input with one of
// our errors; anything else that it throws, and whatever a sanitizer sees, is a fault.
//
// The environment names the reader (VELKO_READER; without it they are listed) and its corpus folder (VELKO_CORPUS).

#include <cstdlib>

#include <fmt/core.h>

#include "Framework/Runtime/Basic/Aes/NetEnc.h"
#include "Framework/Runtime/Basic/SocketNet/NetRecvBuffer.h"
#include "Framework/Runtime/Logic/Bson/Bson.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/AppVersion.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimator.h"
#include "FrameworkLockStep/Runtime/Animator/FPAnimationUtils.h"
#include "core/Console.h"
#include "core/crypto/Ed25519.h"
#include "core/reflection/Json.h"
#include "host/Engine.h"
#include "host/assets/Resources.h"
#include "host/code/CodeRuntime.h"
#include "host/delivery/AssetBundle.h"
#include "host/delivery/ContentCatalog.h"
#include "host/net/HttpExchange.h"
#include "host/net/WebSocketFrameGauge.h"
#include "host/scene/Stage.h"
#include "host/scene/Template.h"
#include "host/system/Settings.h"
#include "sdk/base/Util/Nrbf.h"
#include "sdk/cloud_config/TimerHelper.h"
#include "sdk/im/LlcMessageReceiver.h"

#include "support/Program.h"

namespace {

using Core::AsText;
using Core::Bytes;
using Core::ByteView;
using Core::ToBytes;
namespace Animation = Deterministic::Animation;
namespace Bson = Framework::Logic::Bson;

/// One of most kinds of member.
struct Sample {
    int32_t number = -7;
    // One above the largest int64_t, so a reader or writer that goes through a signed number would
    // not bring it back.
    uint64_t large = 1ULL << 63;
    float real = 0.5F;
    char16_t letter = u'中';
    std::optional<std::string> text = "text";
    Core::LogKind kind = Core::LogKind::Log;
    Core::DateTime date = Core::DateTime::UnixEpoch();
    Host::Color color;
    Bytes bytes{1, 2};
    Core::OrderedMap<std::string, int16_t> map{{"key", 1}};
    Core::Value any = Core::Value::List{1, "two"};
    std::vector<Sample> children;
    std::shared_ptr<Sample> next;
};
VELKO_RECORD(Sample, number, large, real, letter, text, kind, date, color, bytes, map, any, children, next)

Sample Nested() { return {.children = {Sample()}, .next = std::make_shared<Sample>()}; }

// Builds the object by reflection: the type is found by its name, created, and its "data" member
// filled with a list, bytes and a date, so that the written sample already holds nested and boxed
// values for Nrbf::Read.
Bytes LocalDataSample() {
    const Core::Type* type = Core::Module::FindTypeAnywhere("Velko.Base.GameLocalData");
    const Core::Boxed root = type->Create();
    const Core::Value::Map data{{"a", Core::Value::List{1, "text", 0.5}},
                                {"b", Core::Value::Box(Bytes{1, 2})},
                                {"c", Core::Value::Box(Core::DateTime::UnixEpoch())}};
    type->FindMember("data")->Set(root.Get(), data);
    return Velko::Base::Nrbf::Write(root.Get());
}

/// Signed first, or no input would get past the signature.
void ReadCatalog(ByteView input) {
    // A fixed key, used both to sign and to derive the public key, so the signature fits whatever
    // the input is.
    const Bytes key(Core::Ed25519::KeySize, 1);
    // The layout is the signature in hex, a newline, then the signed bytes.
    const std::string file = Core::ToHex(Core::Ed25519::Sign(key, input)) + '\n' + std::string(AsText(input));
    // An input whose length is a multiple of 8 goes in bare, so that the handling of the signature
    // line meets arbitrary bytes too: 16 bytes go in as they are, 17 go in signed.
    static_cast<void>(Host::ContentCatalog::Read(input.size() % 8 == 0 ? input : Core::AsBytes(file),
                                                 Core::Ed25519::PublicKeyOf(key)));
}

void ReadTemplate(ByteView input) {
    Host::Stage::Instance().EndFrame();
    const auto resolve = [](const std::string& key, const Core::Type& type) {
        return Host::Resources::Load(key, type);
    };
    // Reading alone would leave the references and the building of objects untried, so what was
    // read is also instantiated from its root.
    const Host::Template read({.bytes = input, .resolve = resolve});
    Host::Instantiate(read, read.Root());
}

// Cuts the input into pieces that steer themselves: the first byte gives the size, the last one
// the number of repeats. The sample {5, 0, 2, 0, 9, 1} is one piece of 5 + 1 = 6 bytes, and its
// last byte, 1, has it received twice.
void ReadSocketFrames(ByteView input) {
    Framework::SocketNet::NetRecvBuffer buffer;
    const auto touch = [](ByteView bytes, int32_t start) {
        Core::BinaryReader frame(bytes.subspan(static_cast<size_t>(start) + 2));
        // A frame that is handed over must hold at least the bytes its length field claims. The
        // abort makes a shortfall a crash, where one of our errors would pass as a refusal.
        if (frame.Read<uint16_t>() > frame.Remaining()) std::abort();
        return true;
    };
    // Each piece is repeated as often as its last byte says, so that short inputs reach the largest frames.
    for (size_t size = 0; !input.empty(); input = input.subspan(size)) {
        // Between 1 and 256 bytes, but no more than are left. It is at least 1, so the loop ends.
        size = std::min<size_t>(input.size(), input.front() + 1U);
        for (int repeat = input[size - 1]; repeat >= 0; --repeat) {
            const auto room = buffer.Room({});
            // The buffer may offer less room than the piece needs; then only the start of the
            // piece is received in this round.
            const size_t count = std::min(size, room.size());
            std::copy_n(input.begin(), count, room.begin());
            buffer.OnRecvData(count, {}, touch);
        }
    }
}

/// Whole or in pieces, the bytes must get one verdict.
void ReadWebSocketFrames(ByteView input) {
    // Small, so that short inputs can pass it.
    constexpr uint64_t limit = 300;
    Host::Detail::WebSocketFrameGauge whole(limit);
    Host::Detail::WebSocketFrameGauge pieces(limit);
    whole.Take(input);
    for (size_t size = 0; !input.empty(); input = input.subspan(size)) {
        // Between 1 and 16 bytes, taken from the piece's own first byte, so the fuzzer chooses
        // where the cuts fall. An input that starts with 'H', which is 72, is first cut after 72 %
        // 16 + 1 = 9 bytes.
        size = std::min<size_t>(input.size(), input.front() % 16 + 1U);
        pieces.Take(input.first(size));
    }
    if (whole.Exceeded() != pieces.Exceeded()) std::abort();
}

void ReadHttpHead(ByteView input) {
    Host::HttpFields fields;
    size_t size = 0;
    for (std::string_view text = AsText(input); !text.empty();) {
        const size_t newline = text.find('\n');
        // Each line keeps its newline; a last line without one is passed on as it stands.
        const size_t end = newline == text.npos ? text.size() : newline + 1;
        Host::Detail::AddField(fields, text.substr(0, end), size);
        text.remove_prefix(end);
    }
    // Runs after the last line, since only the full set of fields shows whether the lengths agree.
    Host::Detail::RequireOneLength(fields);
}

void ReadChatFrame(ByteView input) {
    auto frame = Core::Json::Deserialize<VelkoSDK::Llc::LlcResponse>(AsText(input));
    // A frame goes to each receiver whose action equals its own. With an action that none of them
    // has, the input tests no more than the JSON reader.
    for (const auto* receiver : VelkoSDK::Llc::LlcMessageReceiver::All()) {
        if (receiver->MessageAction() == frame.action) receiver->ProcessMessage(frame);
    }
}

// How one reader is fuzzed. Plain function pointers are enough, because the lambdas in the table
// capture nothing.
struct Reader {
    Bytes (*sample)();
    void (*read)(ByteView input);
    const char* seeds = nullptr;  ///< A folder of the checkout whose files join the sample.
};

// The keys are the names that VELKO_READER takes and that are printed when it is not set.
const Core::OrderedMap<std::string, Reader> readers{
    {"catalog",
     {[] {
          // Left unsigned here, as ReadCatalog adds the signature itself.
          return ToBytes(Core::Json::Serialize(
              Host::ContentCatalog{1, {{"bundles/a.bundle", 1, Host::HashOf({})}}, {{"a/b", {"all"}, {0}}}}));
      },
      ReadCatalog}},
    {"bundle",
     {[] { return Host::AssetBundle::Write({{"a/b.txt", Core::AsBytes("text")}, {"c", {}}}); },
      [](ByteView input) { Host::AssetBundle(Bytes(input.begin(), input.end())); }}},
    {"code",
     {[] { return Host::CodeRuntime::PackCode(Core::AsBytes(R"({"module": "Framework", "interfaceVersion": 3})")); },
      [](ByteView input) { static_cast<void>(Host::CodeRuntime::UnpackCode(input)); }}},
    {"template",
     {[] {
          // The scene file holds a list, while ReadTemplate takes a single tree, so the first
          // entry is written out alone.
          const auto boot = Core::ReadFile(ProgramFolder() / VELKO_SOURCE_FOLDER "/assets/scenes/Boot.scene.json");
          return ToBytes(Core::Json::Write(Core::Json::Parse(AsText(boot)).As<Core::Value::List>().at(0)));
      },
      ReadTemplate}},
    {"json",
     {[] { return ToBytes(Core::Json::Serialize(Nested())); },
      [](ByteView input) {
          // What was accepted is written again, so a value that can be read but not written shows
          // up as well.
          static_cast<void>(Core::Json::Serialize(Core::Json::Deserialize<Sample>(AsText(input))));
      }}},
    {"tagged",
     {[] { return *Bson::ToBson(Nested()); },
      [](ByteView input) { static_cast<void>(Bson::ToObject<Sample>(input)); }}},
    {"local-data",
     {LocalDataSample, [](ByteView input) { static_cast<void>(Velko::Base::Nrbf::Read(input)); },
      "tests/sdk/gamedata"}},
    {"animator",
     {[] { return Bytes(64, 1); },
      [](ByteView input) {
          // One input feeds two readers: the second gets what the animator left, from the position
          // where it stopped.
          Core::BinaryReader reader(input);
          Animation::DeterministicAnimator().DeSerialize(reader);
          Animation::DeterministicAnimationUtils::DeSerializeTemplatePathHash(input.subspan(reader.Position()));
      }}},
    {"curve",
     {[] { return Bytes(64, 0); },
      [](ByteView input) {
          Core::BinaryReader reader(input);
          Simulation::FixedCurve curve;
          Animation::FPAnimationUtils::DeSerialize(curve, reader);
          // A curve that was accepted must also bear evaluation, so it is asked at both ends of
          // the raw range, at zero and at a point between.
          for (const int64_t raw : {INT64_MIN, int64_t{0}, int64_t{40'000}, INT64_MAX})
              static_cast<void>(curve.Evaluate(Simulation::FixedPoint::FromRaw(raw)));
      }}},
    {"socket-frames", {[] { return Bytes{5, 0, 2, 0, 9, 1}; }, ReadSocketFrames}},
    {"websocket-frames",
     {[] {
          using namespace std::string_literals;
          // The "s" suffix keeps the zero bytes, at which a plain literal would be cut. The
          // literal is split before "abcd" because those letters are hex digits and would join the
          // escape. The 4 bytes of "abcd" and the 296 of 'x' make 300, which is just the limit in
          // ReadWebSocketFrames.
          return ToBytes("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n\r\n\x01\x04"s + "abcd\x89\x00"s +
                         "\x80\x7E\x01\x28"s + std::string(296, 'x') + "\x81\x7F"s + std::string(7, '\0') + "\x01"s);
      },
      ReadWebSocketFrames}},
    {"http-head",
     {[] {
          // Has a folded line and repeats one length both within a field and across two, which
          // leads to the check in RequireOneLength.
          return ToBytes(
              "Content-Type: text/plain\r\nX-Folded: one\r\n two\r\nContent-Length: 10, 10\r\n"
              "Content-Length: 10\r\n");
      },
      ReadHttpHead}},
    {"chat-frames",
     {[] {
          return ToBytes(
              R"({"requestId":"1","action":"im","subModule":"im_groupMessage_v2","errorCode":0,"data":{"groupId":"g"}})");
      },
      ReadChatFrame}},
    {"sealed",
     {[] { return NetEnc::encContent("an answer"); },
      [](ByteView input) { static_cast<void>(NetEnc::decContent(input)); }}},
    {"version",
     {[] { return ToBytes("1.2.3.4, 1"); },
      [](ByteView input) { static_cast<void>(Framework::NewestVersion::Parse(AsText(input))); }}},
    {"date",
     {[] { return ToBytes("2024-02-29T10:00:00.5+02:00"); },
      [](ByteView input) {
          // Two parsers get the same text; the second one's date is also formatted, so an odd
          // result has to survive that too.
          static_cast<void>(Core::DateTime::TryParse(AsText(input)));
          static_cast<void>(VelkoSDK::CloudConfig::TimerHelper::ParseToDateTime(AsText(input)).ToString());
      }}},
};

// Set once by LLVMFuzzerInitialize, before the first input. It points into the constant table, so
// it stays valid.
const Reader* chosen = nullptr;

}  // namespace

// Prepares the process in order: the reader is chosen, the engine started, the log silenced, and
// the corpus folder given its first inputs, which libFuzzer reads after this returns.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("VELKO_READER");
    const char* corpus = std::getenv("VELKO_CORPUS");
    if (!name || !corpus) {
        for (const std::string& known : readers.Keys()) fmt::print("{}\n", known);
        std::exit(0);
    }
    chosen = &readers.At(name);

    // Never deleted, so no destructor of the engine runs at exit; the static reference keeps it
    // reachable for a leak checker. Its data folder lies beside the corpus, "x.data" for "x", so
    // its files do not become inputs.
    static const auto& engine [[maybe_unused]] =
        *new Host::Engine({.dataFolder = Core::Path(corpus) += ".data",
                           .resourceFolders = {ProgramFolder() / VELKO_SOURCE_FOLDER "/assets"}});
    // Lies in the folder above, so corpora that are neighbours share one file.
    Host::Settings::Load(Core::Path(corpus) / "../settings.json");
    Core::Console::SetSink([](Core::LogKind, std::string_view) {});
    // Written anew at each start, so the sample follows a change of the format.
    Core::ReplaceFile(Core::Path(corpus) / "sample", chosen->sample());
    if (chosen->seeds) {
        for (const auto& seed :
             std::filesystem::directory_iterator(ProgramFolder() / VELKO_SOURCE_FOLDER / chosen->seeds)) {
            Core::ReplaceFile(Core::Path(corpus) / seed.path().filename(), Core::ReadFile(seed.path()));
        }
    }
    return 0;
}

// Returns 0 for a refused input too, which lets libFuzzer keep it in the corpus if it reached new
// code.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        chosen->read({data, size});
    } catch (const Core::Error&) {
        // Refused.
    }
    return 0;
}
