/*
 * Hands every caller the same Platform object.
 */
#include "platform/platform.h"

Platform* getPlatform() {
    // Local, so static initialisers elsewhere find it constructed.
    static Platform platform;
    return &platform;
}
