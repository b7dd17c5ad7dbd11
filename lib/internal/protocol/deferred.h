#ifndef KIV_INTERNAL_PROTOCOL_DEFERRED_H
#define KIV_INTERNAL_PROTOCOL_DEFERRED_H

// Updates that the graphics model keeps back until the program's next command, whatever it is, so that many
// small changes reach the back end as one command (an image's pixels, set one at a time), yet always
// before anything that could show them or ask about them: tell and ask send them first.
namespace backend {

// The update of the owner: send is called with the owner once, before the next command is written.
// Deferring an owner already waiting changes nothing.
void deferUntilNextCommand(void* owner, void (*send)(void* owner));
// Drops the owner's update unsent, as when the owner is going.
void cancelDeferred(const void* owner);
// Sends every update that waits, in the order they were deferred. Each is dropped before it is sent, so the
// command it sends does not send it again.
void sendDeferred();

}  // namespace backend

#endif
