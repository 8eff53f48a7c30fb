#pragma once
// The handle-based audio library the windows program against. Streams are
// decoded from files (libsndfile: MP3, WAV, OGG, FLAC), mixed, and sent to an
// output: an SDL2 device when there is one, otherwise a silent output whose
// positions still advance with the clock, so that nothing waiting for a sound
// to end can hang.
//
// Byte counts are those of the decoded stream as 16-bit samples in the file's
// own rate and channel count, as the windows expect from byte positions.
#include <QString>
#include <QtGlobal>

#include <memory>

namespace ludora {

class Clock;

using HSTREAM = quint32; // 0 is "no stream"

constexpr quint32 kAudioVersion = 0x02040A00; // 2.4.10: the version the windows test for
constexpr quint32 kSampleLoop = 4;            // channel flag: loop at the end
constexpr quint32 kUnicode = 0x80000000;      // file name passed as UTF-16 (always true here)
constexpr quint32 kPosByte = 0;               // byte positions

// Error codes returned by ErrorGetCode.
enum AudioError : int {
    kOk = 0,
    kErrorFileOpen = 2,  // file missing or unreadable
    kErrorHandle = 5,    // unknown or freed handle
    kErrorFormat = 41,   // not a sound file we can decode
    kErrorInit = 8,      // Init not called
    kErrorNotAvail = 37, // operation not available
};

class AudioLibrary {
public:
    // The machine's output (SDL2), silent when no device can be opened.
    static std::unique_ptr<AudioLibrary> CreateDefault();
    // A silent library on the given clock; positions advance as the clock does.
    static std::unique_ptr<AudioLibrary> CreateSilent(const Clock& clock);

    virtual ~AudioLibrary() = default;

    virtual quint32 GetVersion() const = 0;
    // device -1 is the default device. Returns false on failure (then silent).
    virtual bool Init(int device, int frequency, quint32 flags, void* window) = 0;
    // Length is known as soon as the stream exists. 0 on failure (see ErrorGetCode).
    virtual HSTREAM StreamCreateFile(bool fromMemory, const QString& file, quint64 offset,
                                     quint64 length, quint32 flags) = 0;
    // Sets the flags selected by mask; returns the new flags, or (quint32)-1 on a bad handle.
    virtual quint32 ChannelFlags(HSTREAM handle, quint32 flags, quint32 mask) = 0;
    // Plays from the current position (from the start when restart).
    virtual bool ChannelPlay(HSTREAM handle, bool restart) = 0;
    // Stops and keeps the position.
    virtual bool ChannelStop(HSTREAM handle) = 0;
    virtual bool ChannelIsPlaying(HSTREAM handle) = 0;
    // 0 or an already freed handle is harmless (returns false).
    virtual bool StreamFree(HSTREAM handle) = 0;
    // -1 on a bad handle.
    virtual qint64 ChannelGetLength(HSTREAM handle, quint32 mode) = 0;
    virtual qint64 ChannelGetPosition(HSTREAM handle, quint32 mode) = 0;
    virtual bool ChannelSetPosition(HSTREAM handle, quint64 position, quint32 mode) = 0;
    virtual double ChannelBytes2Seconds(HSTREAM handle, qint64 bytes) = 0;
    virtual qint64 ChannelSeconds2Bytes(HSTREAM handle, double seconds) = 0;
    // Error of the last call on this thread; 0 after a good stream creation.
    virtual int ErrorGetCode() const = 0;
};

} // namespace ludora
