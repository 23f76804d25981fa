// SDL2 audio output.
#include "audio/backend/sdl_output.h"

#include <SDL.h>

namespace velmora {

std::unique_ptr<SdlOutput> SdlOutput::Open(int device, int frequency, RenderFunction render) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const char* name = nullptr;
    if (device >= 1) {
        name = SDL_GetAudioDeviceName(device - 1, 0);
        if (!name) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
    }
    std::unique_ptr<SdlOutput> output(new SdlOutput);
    output->render_ = std::move(render);
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // About 93 ms at 44.1 kHz. Every wake-up of the sound thread costs far more than the frames it mixes, so
    // fewer, longer wake-ups keep a paused game with its music nearly idle; the classic sound library's own
    // period was longer still.
    wanted.samples = 4096;
    wanted.callback = [](void* user, Uint8* stream, int bytes) { Callback(user, stream, bytes); };
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware takes, the callback always sees our format.
    output->device_ = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return output;
}

SdlOutput::~SdlOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlOutput::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlOutput::Callback(void* user, uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlOutput*>(user);
    output->render_(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

} // namespace velmora
