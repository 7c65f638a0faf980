#include "host/audio/AudioOutput.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Numbers.h"
#include "core/async/MainThread.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"

namespace Host::AudioOutput {

struct Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

namespace {

// Fixed, so that decoded sound stays good for whatever device comes next.
constexpr int Frequency = 44100;
constexpr int BytesPerFrame = 4;

struct Device {
    bool isOpen = false;
    int opening = 0;  ///< Counts the times that the device was opened.
    std::vector<bool> taken;
    Core::Event<bool> configurationChanged;
};

Device& TheDevice() {
    static auto& device = *new Device;
    return device;
}

/// Called on any thread.
int WatchDevices(void* /*userData*/, SDL_Event* event) {
    const bool isDeviceEvent = event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED;
    if (isDeviceEvent && !event->adevice.iscapture) Core::MainThread::Post([] { Reset(true); });
    return 0;
}

bool OpenMixer() { return Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0; }

bool OpenWith(const std::string& driver) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (OpenMixer()) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Close() {
    if (!std::exchange(TheDevice().isOpen, false)) return;
    SDL_DelEventWatch(WatchDevices, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

void Start() {
    Device& device = TheDevice();
    if (device.isOpen) return;
    if (!OpenWith(Settings::GetOr("audio.driver", ""))) {
        Core::Console::Warning(Core::Format("There is no sound: {0}", SDL_GetError()));
        if (!OpenWith("dummy")) throw Core::IoError(Core::Format("Audio does not start: {0}", SDL_GetError()));
    }
    device.isOpen = true;
    ++device.opening;
    Mix_AllocateChannels(static_cast<int>(device.taken.size()) + 1);
    SDL_AddEventWatch(WatchDevices, nullptr);
    Application::AtShutdown(Close);
}

void Reset(bool deviceWasChanged) {
    Close();
    Start();
    ConfigurationChanged().RaiseGuarded(deviceWasChanged);
}

Core::Event<bool>& ConfigurationChanged() { return TheDevice().configurationChanged; }

std::shared_ptr<Samples> Decode(Core::ByteView file) {
    Start();
    SDL_RWops* input =
        std::in_range<int>(file.size()) ? SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())) : nullptr;
    Mix_Chunk* chunk = input ? Mix_LoadWAV_RW(input, 1) : nullptr;
    if (!chunk) throw Core::FormatError(Core::Format("The sound cannot be decoded: {0}", Mix_GetError()));
    return std::make_shared<Samples>(Samples{{chunk, Mix_FreeChunk}});
}

std::chrono::nanoseconds LengthOf(const Samples& samples) {
    return std::chrono::nanoseconds(std::chrono::seconds(samples.chunk->alen / BytesPerFrame)) / Frequency;
}

Channel::Channel() {
    Start();
    std::vector<bool>& taken = TheDevice().taken;
    const auto free = std::find(taken.begin(), taken.end(), false);
    m_index = static_cast<int>(free - taken.begin());
    if (free == taken.end()) {
        taken.push_back(true);
        Mix_AllocateChannels(m_index + 1);
    } else {
        *free = true;
    }
}

Channel::~Channel() {
    Halt();
    TheDevice().taken[static_cast<size_t>(m_index)] = false;
}

void Channel::Play(std::shared_ptr<Samples> samples, bool loop) {
    Mix_PlayChannel(m_index, samples->chunk.get(), loop ? -1 : 0);
    m_samples = std::move(samples);
    m_opening = TheDevice().opening;
}

void Channel::Halt() {
    if (IsLive()) Mix_HaltChannel(m_index);
    m_samples.reset();
}

void Channel::SetPaused(bool paused) {
    if (IsLive()) paused ? Mix_Pause(m_index) : Mix_Resume(m_index);
}

void Channel::SetGain(float gain) {
    if (TheDevice().isOpen) Mix_Volume(m_index, Core::RoundToEven<int>(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

bool Channel::IsLive() const { return m_samples && TheDevice().isOpen && m_opening == TheDevice().opening; }

}  // namespace Host::AudioOutput
