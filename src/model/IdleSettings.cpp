#include "model/IdleSettings.h"

#include "platform/seam/Platform.h"

namespace glowmere::Store {

namespace {

constexpr const char* minutesKey = "idleDimMinutes";
constexpr const char* shareKey = "idleDimShare";
constexpr int defaultShare = 30;

} // namespace

int idleDimMinutes() {
    const auto minutes = Platform::defaults()->integer(minutesKey).value_or(0);
    return minutes >= 1 && minutes <= 120 ? static_cast<int>(minutes) : 0;
}

void setIdleDimMinutes(int minutes) {
    Platform::defaults()->setInteger(minutesKey, minutes);
}

int idleDimShare() {
    const auto share = Platform::defaults()->integer(shareKey).value_or(defaultShare);
    return share >= 5 && share <= 95 ? static_cast<int>(share) : defaultShare;
}

void setIdleDimShare(int percent) {
    Platform::defaults()->setInteger(shareKey, percent);
}

} // namespace glowmere::Store
