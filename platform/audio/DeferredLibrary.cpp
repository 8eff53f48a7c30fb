/*
 * Forwards every AudioLibrary call to a library that is opened asynchronously. The constructor
 * starts the opening function on a thread of its own. Each method goes through Ready, which blocks
 * on the future on its first use, moves the result into library_ and afterwards returns it
 * directly. A future's get may be called only once, so call_once makes the first concurrent
 * callers share a single get.
 */
#include "platform/audio/DeferredLibrary.h"

namespace ludora {

DeferredLibrary::DeferredLibrary(std::function<std::unique_ptr<AudioLibrary>()> open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

AudioLibrary& DeferredLibrary::Ready() const {
    std::call_once(taken_, [this] { library_ = opening_.get(); });
    return *library_;
}

quint32 DeferredLibrary::GetVersion() const {
    return Ready().GetVersion();
}

bool DeferredLibrary::Init(int device, int frequency, quint32 flags, void* window) {
    return Ready().Init(device, frequency, flags, window);
}

HSTREAM DeferredLibrary::StreamCreateFile(bool fromMemory, const QString& file, quint64 offset,
                                          quint64 length, quint32 flags) {
    return Ready().StreamCreateFile(fromMemory, file, offset, length, flags);
}

quint32 DeferredLibrary::ChannelFlags(HSTREAM handle, quint32 flags, quint32 mask) {
    return Ready().ChannelFlags(handle, flags, mask);
}

bool DeferredLibrary::ChannelPlay(HSTREAM handle, bool restart) {
    return Ready().ChannelPlay(handle, restart);
}

bool DeferredLibrary::ChannelStop(HSTREAM handle) {
    return Ready().ChannelStop(handle);
}

bool DeferredLibrary::ChannelIsPlaying(HSTREAM handle) {
    return Ready().ChannelIsPlaying(handle);
}

bool DeferredLibrary::StreamFree(HSTREAM handle) {
    return Ready().StreamFree(handle);
}

qint64 DeferredLibrary::ChannelGetLength(HSTREAM handle, quint32 mode) {
    return Ready().ChannelGetLength(handle, mode);
}

qint64 DeferredLibrary::ChannelGetPosition(HSTREAM handle, quint32 mode) {
    return Ready().ChannelGetPosition(handle, mode);
}

bool DeferredLibrary::ChannelSetPosition(HSTREAM handle, quint64 position, quint32 mode) {
    return Ready().ChannelSetPosition(handle, position, mode);
}

double DeferredLibrary::ChannelBytes2Seconds(HSTREAM handle, qint64 bytes) {
    return Ready().ChannelBytes2Seconds(handle, bytes);
}

qint64 DeferredLibrary::ChannelSeconds2Bytes(HSTREAM handle, double seconds) {
    return Ready().ChannelSeconds2Bytes(handle, seconds);
}

int DeferredLibrary::ErrorGetCode() const {
    return Ready().ErrorGetCode();
}

} // namespace ludora
