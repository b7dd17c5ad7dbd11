#ifndef KIV_H
#define KIV_H

/// \file
/// Everything the library offers to programs: a program includes kiv.h and defines programMain.

// The library is written in C++17: an older standard would stop at the first newer construct, with a
// message that does not say why.
#if __cplusplus < 201703L
#error "kiv needs C++17 or later: compile with -std=c++17 (or a later standard)"
#endif

#include "collections/foreach.h"
#include "collections/grid.h"
#include "collections/hashmap.h"
#include "collections/hashset.h"
#include "collections/lexicon.h"
#include "collections/map.h"
#include "collections/priorityqueue.h"
#include "collections/queue.h"
#include "collections/set.h"
#include "collections/stack.h"
#include "collections/vector.h"
#include "core/error.h"
#include "core/files.h"
#include "core/input.h"
#include "core/random.h"
#include "core/scanner.h"
#include "core/strings.h"
#include "core/version.h"
#include "graphics/color.h"
#include "graphics/compound.h"
#include "graphics/events.h"
#include "graphics/geometry.h"
#include "graphics/image.h"
#include "graphics/interactors.h"
#include "graphics/keys.h"
#include "graphics/label.h"
#include "graphics/line.h"
#include "graphics/objects.h"
#include "graphics/polygon.h"
#include "graphics/shapes.h"
#include "graphics/sound.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "platform/console.h"
#include "platform/dialogs.h"
#include "platform/file_dialog.h"
#include "platform/installation.h"

#endif
