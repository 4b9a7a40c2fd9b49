#include "bus/SignalRecorder.h"
