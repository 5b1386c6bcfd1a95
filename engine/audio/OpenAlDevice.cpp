/*
 * Plays voices through OpenAL. Start finds or decodes the file's buffer, takes a source bound to
 * it, applies the parameters and plays; the voice handed back is the source's own AL name. Release
 * stops the source and files it in idle_ under its buffer, where the next Start of the same file
 * finds it. The AL calls act on the current context, which Open sets up before any device object
 * exists.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// OpenAL rejects a pitch that is not positive; a silent or reversed source is not something it can play.
constexpr float kLowestPitch = 0.01f;

/// Decodes a whole sound file to 16-bit samples in a new AL buffer; 0 on failure.
ALuint Decode(const std::filesystem::path& file) {
    const std::optional<SoundFile> sound = SoundFile::Decode(file);
    if (!sound) return 0;
    ALuint buffer = 0;
    // Clears any earlier error, so the check below sees only errors from these calls.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)), sound->sampleRate);
    if (alGetError() == AL_NO_ERROR) return buffer;
    alDeleteBuffers(1, &buffer);
    return 0;
}
}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // Sources are placed for direction; distance does not fade them, as the game's sounds are 2D in spirit.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

OpenAlDevice::~OpenAlDevice() {
    // Sources are deleted before buffers, since OpenAL refuses to delete a buffer still attached
    // to a source; both steps need the context to be current.
    for (const auto& [buffer, sources] : idle_)
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned OpenAlDevice::Buffer(const std::filesystem::path& file) {
    if (const auto it = buffers_.find(file.native()); it != buffers_.end()) return it->second;
    const ALuint buffer = Decode(file);
    if (!buffer) Log::Warning("audio: cannot play sound file {}", file.string());
    // A failed file is stored as 0 too, so later calls neither decode it again nor repeat the
    // warning.
    buffers_.emplace(file.native(), buffer);
    return buffer;
}

unsigned OpenAlDevice::Source(unsigned buffer) {
    // Sources in this list still have the buffer attached, so only a new source needs binding.
    if (const auto it = idle_.find(buffer); it != idle_.end() && !it->second.empty()) {
        const ALuint source = it->second.back();
        it->second.pop_back();
        return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return source;
}

AudioDevice::Voice OpenAlDevice::Start(const std::filesystem::path& file, const VoiceParams& params) {
    const ALuint buffer = Buffer(file);
    if (!buffer) return kNoVoice;
    const ALuint source = Source(buffer);
    if (!source) return kNoVoice;
    const Voice voice = static_cast<Voice>(source);
    // Set before playing, so a reused source does not start with its last voice's gain, pitch or
    // position.
    Update(voice, params);
    alSourcePlay(source);
    return voice;
}

void OpenAlDevice::Update(Voice voice, const VoiceParams& params) {
    const auto source = static_cast<ALuint>(voice);
    alSourcef(source, AL_GAIN, std::max(params.gain, 0.0f));
    // Pitch 0 or -1 becomes 0.01, just as a gain of -0.5 becomes 0 above.
    alSourcef(source, AL_PITCH, std::max(params.pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // The world is left-handed and OpenAL right-handed: mirror Z.
    alSource3f(source, AL_POSITION, params.position.x, params.position.y, -params.position.z);
}

bool OpenAlDevice::Finished(Voice voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(static_cast<ALuint>(voice), AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void OpenAlDevice::Release(Voice voice) {
    const auto source = static_cast<ALuint>(voice);
    alSourceStop(source);  // a stopped source plays from its beginning when started again
    ALint buffer = 0;
    // The buffer is read back from the source, so no table of live voices is needed; it stays
    // attached, which Source relies on.
    alGetSourcei(source, AL_BUFFER, &buffer);
    idle_[static_cast<unsigned>(buffer)].push_back(source);
}

void OpenAlDevice::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // Forward comes first, then up, both mirrored in Z like the positions: forward (0, 0, 1)
    // becomes (0, 0, -1).
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
